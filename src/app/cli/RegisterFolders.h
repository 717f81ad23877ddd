#pragma once

#include <QSet>
#include <QString>
#include <mutex>

namespace tw::cli {

// The data set folders that `read DIR` gives the registers of one run: DIR/NUMBER, NUMBER the
// factory number each register reports (as a safe folder name). A name already given in this
// run (two registers that report the same number) is not given again: the later register gets
// DIR/NUMBER-port-P, P its port, so no register's data set replaces another's. The registers'
// threads ask at once.
class RegisterFolders
{
public:
    explicit RegisterFolders(const QString& root) : m_root(root) {}

    QString claim(const QString& factoryNumber, const QString& portEntry);

private:
    bool take(const QString& name); // under m_mutex

    QString m_root;
    std::mutex m_mutex;
    QSet<QString> m_given; // in small letters: a folder name means the same on Windows
};

// The folder name for a register's factory number ("unnumbered" when it reports none).
QString folderNameOf(const QString& factoryNumber);

} // namespace tw::cli
