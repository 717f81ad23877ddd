#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tw::test {

// A fresh folder for one test, removed with it.
class TempFolder
{
public:
    TempFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Creates (with parents) and returns a subfolder.
    QString subfolder(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace tw::test
