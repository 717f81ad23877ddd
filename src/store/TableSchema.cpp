#include "TableSchema.h"

namespace tw::store {

const FieldSpec* TableSchema::field(QByteArrayView name) const
{
    for (const FieldSpec& f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

} // namespace tw::store
