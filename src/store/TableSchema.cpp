#include "TableSchema.h"

namespace tw::store {

const FieldProperties* TableSchema::field(QByteArrayView name) const
{
    for (const FieldProperties& f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

} // namespace tw::store
