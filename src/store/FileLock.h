#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "store/Status.h"

namespace tw::store {

// An open table file held for exclusive (or shared) use: no other table object of this
// program and no other process that honours file locks can open it exclusively meanwhile.
class FileLock
{
public:
    ~FileLock();

    static std::unique_ptr<FileLock> acquire(const QString& path, bool exclusive, Status& status);

    qint64 size() const;
    // The whole file, read into buffer (whose memory is used when it is large enough).
    QByteArray readAll(QByteArray buffer = {});
    // Replaces the file's content so that an interruption leaves either the old or the new
    // content: writes a locked sibling file, then renames it over the original.
    Status replaceContent(const QByteArray& bytes);

private:
    FileLock(const QString& path, bool exclusive);
    static Status lock(QFile& file, bool exclusive);

    QString m_path;
    bool m_exclusive;
    std::unique_ptr<QFile> m_file;
};

} // namespace tw::store
