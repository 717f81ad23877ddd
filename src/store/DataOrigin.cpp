#include "store/DataOrigin.h"

#include "resources/StoreTexts.h"

namespace tw::store {

QString originCaption(DataOrigin origin)
{
    switch (origin) {
    case DataOrigin::Ecr: return QString::fromUtf8(texts::kOriginEcr);
    case DataOrigin::Folder: return QString::fromUtf8(texts::kOriginFolder);
    case DataOrigin::New: return QString::fromUtf8(texts::kOriginNew);
    case DataOrigin::None: break;
    }
    return {};
}

QString articleConstraint(int artQnt)
{
    return QStringLiteral("(Art > -1) and (Art < %1)").arg(artQnt + 1);
}

QString articleConstraintMessage(int artQnt, bool forFolderLoad)
{
    return QString::fromUtf8(forFolderLoad ? texts::kArticleConstraintMessageLoad : texts::kArticleConstraintMessage)
           + QString::number(artQnt);
}

} // namespace tw::store
