/*
 * Turns a data origin into its caption, and builds the article-range constraint and its message
 * from a register's article count.
 */
#include "store/DataOrigin.h"

#include "resources/StoreTexts.h"

namespace tw::store {

QString originCaption(DataOrigin origin)
{
    switch (origin) {
    case DataOrigin::Ecr: return texts::kOriginEcr.toString();
    case DataOrigin::Folder: return texts::kOriginFolder.toString();
    case DataOrigin::New: return texts::kOriginNew.toString();
    case DataOrigin::None: break;
    }
    return {};
}

QString articleConstraint(int artQnt)
{
    // For 2000 articles this gives "(Art > -1) and (Art < 2001)", which admits articles 0 through
    // 2000.
    return QStringLiteral("(Art > -1) and (Art < %1)").arg(artQnt + 1);
}

QString articleConstraintMessage(int artQnt, bool forFolderLoad)
{
    return (forFolderLoad ? texts::kArticleConstraintMessageLoad : texts::kArticleConstraintMessage).toString()
           + QString::number(artQnt);
}

} // namespace tw::store
