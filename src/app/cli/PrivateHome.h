#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace tw::cli {

// The private working folder of one command-line run, in the system's temporary folder, with a
// lock beside it held for as long as the run lives (the lock first, then the folder). It is
// removed when the run ends; a run that was killed cannot remove it, so every new run first
// removes the folders of runs that are gone.
class PrivateHome
{
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    bool isValid() const { return m_lock != nullptr; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// Removes the private folders in `tempDir` whose lock no living process holds (and folders left
// without a lock by a run killed while it removed its own); returns how many.
int removeAbandonedHomes(const QString& tempDir);

} // namespace tw::cli
