/*
 * Decides where the program finds its template tables and where its working folder lies, then
 * fills that folder at start-up. startupOptionsFromEnvironment() gathers the folders through
 * programLayout() and the environment. prepareWorkingFolder() then pins the process to one
 * processor when asked, takes the decimal separator and resolves the working folder with
 * resolveWorkingDir(). It creates that folder and copies each template over both its working file
 * and its control twin. Copying goes on after a failure, so the one message lists every file that
 * could not be written.
 */
#include "store/Startup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "resources/StoreTexts.h"
#include "store/DecimalSeparator.h"
#include "store/FileOps.h"

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

// The data folder relative to the program's, set by the install rules (cmake/Install.cmake); this
// is the GNU layout's.
#ifndef TILLWRIGHT_DATA_FROM_PROGRAM
#define TILLWRIGHT_DATA_FROM_PROGRAM "../share/tillwright"
#endif

namespace tw::store {

namespace {

// One copy made at start-up: the template's file name in the template folder and the name it gets
// in the working folder. Each template appears twice, once for the working file and once for its
// control twin.
struct TemplateCopy
{
    const char* templateFile;
    const char* workingFile;
    Text label; // how the failure message names the working file
};

// In the order start-up copies them.
constexpr TemplateCopy kCopies[] = {
    {"goods.dbf", "goods.dbf", texts::kGoodsFileLabel},
    {"goods.dbf", "goods_control.dbf", texts::kGoodsControlFileLabel},
    {"dept.dbf", "dept.dbf", texts::kDeptFileLabel},
    {"dept.dbf", "dept_control.dbf", texts::kDeptControlFileLabel},
    {"mesg.dbf", "mesg.dbf", texts::kMesgFileLabel},
    {"mesg.dbf", "mesg_control.dbf", texts::kMesgControlFileLabel},
    {"param923.dbf", "param923.dbf", texts::kParam923FileLabel},
    {"param923.dbf", "param923_control.dbf", texts::kParam923ControlFileLabel},
    {"cashiers.dbf", "cashiers.dbf", texts::kCashiersFileLabel},
    {"cashiers.dbf", "cashiers_control.dbf", texts::kCashiersControlFileLabel},
    {"MFR_param.dbf", "MFR_param.dbf", texts::kMfrParamFileLabel},
    {"MFR_param.dbf", "MFR_param_control.dbf", texts::kMfrParamControlFileLabel},
};

// Adds one trailing slash unless there is one already: /opt/tw becomes /opt/tw/, and /opt/tw/
// stays as it is.
QString withSeparator(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

// A folder counts as writable only when it exists and a temporary file can be created in it; the
// probe file is removed again when the QTemporaryFile goes out of scope.
bool writableFolder(const QString& dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    // QTemporaryFile replaces the XXXXXX with a unique part, so two programs probing at once do
    // not collide.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".tillwright-probe-XXXXXX")));
    return probe.open();
}

} // namespace

ProgramLayout programLayout(const QString& programDir, const QString& dataDirFromProgram)
{
    const QString beside = QDir(programDir).filePath(QStringLiteral("DBF"));
    if (QFileInfo(beside).isDir())
        return {beside, false};
    const QString relative =
        dataDirFromProgram.isEmpty() ? QString::fromUtf8(TILLWRIGHT_DATA_FROM_PROGRAM) : dataDirFromProgram;
    const QString installed =
        QDir::cleanPath(QDir(QDir(programDir).filePath(relative)).filePath(QStringLiteral("DBF")));
    if (QFileInfo(installed).isDir())
        return {installed, true};
    // When neither folder exists, the program's own DBF is returned as not installed, so the copy
    // failures name that folder.
    return {beside, false};
}

QString resolveWorkingDir(const StartupOptions& options)
{
    // The override is used as given, without any writability check.
    if (!options.homeOverride.isEmpty())
        return QDir(options.homeOverride).filePath(QStringLiteral("CURRENT"));
    const QString beside = QDir(options.programDir).filePath(QStringLiteral("CURRENT"));
    // An existing CURRENT must itself be writable, and a missing one needs a writable program
    // folder so it can be created. A read-only existing CURRENT falls through to the user's data
    // folder even when the program folder could be written.
    if (options.workBesideProgram
        && (writableFolder(beside) || (!QFileInfo::exists(beside) && writableFolder(options.programDir))))
        return beside;
    return QDir(options.userDataDir).filePath(QStringLiteral("CURRENT"));
}

StartupOptions startupOptionsFromEnvironment(const QString& programDir)
{
    StartupOptions options;
    options.programDir = programDir;
    const ProgramLayout layout = programLayout(programDir);
    options.templateDir = layout.templateDir;
    options.workBesideProgram = !layout.installed;
    // An unset variable reads as empty, which resolveWorkingDir() takes as no override.
    options.homeOverride = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TILLWRIGHT_HOME"));
    QString data = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_DATA_HOME"));
    // The XDG default, used when the variable is unset or empty.
    if (data.isEmpty())
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    options.userDataDir = QDir(data).filePath(QStringLiteral("tillwright"));
    return options;
}

StartupResult prepareWorkingFolder(const StartupOptions& options)
{
    // Done first, before any other step of the start-up.
    if (options.restrictToFirstCpu)
        restrictToFirstProcessor();
    setDecimalSeparator(systemDecimalSeparator());
    StartupResult result;
    result.workingDir = resolveWorkingDir(options);
    // The working folder keeps the user's default permissions: it is never opened to everybody.
    if (Status made = createFolder(result.workingDir); !made) {
        result.status = made;
        return result;
    }

    QString templates = options.templateDir;
    if (templates.isEmpty())
        templates = QDir(options.programDir).filePath(QStringLiteral("DBF"));
    QString message;
    for (const TemplateCopy& copy : kCopies) {
        const QString source = QDir(templates).filePath(QString::fromLatin1(copy.templateFile));
        const QString target = QDir(result.workingDir).filePath(QString::fromLatin1(copy.workingFile));
        if (copyFileOver(source, target))
            continue;
        // The heading is built at the first failure only; later failures just add their own line.
        if (message.isEmpty()) {
            message = texts::kReinstall.toString() + u'\r' + texts::kGrantWriteAccess.toString()
                      + QStringLiteral(" (") + withSeparator(options.programDir) + QStringLiteral(")\r\r")
                      + texts::kNoWriteAccessFor.toString() + QStringLiteral("\r\r");
        }
        // One line per failed copy, with lines separated by carriage returns: the working folder
        // with its slash, then the file's label.
        message += withSeparator(result.workingDir) + copy.label.toString() + u'\r';
    }
    if (!message.isEmpty())
        result.status = Status::fail(message);
    return result;
}

void restrictToFirstProcessor()
{
#ifdef Q_OS_LINUX
    cpu_set_t all;
    CPU_ZERO(&all);
    // When the mask cannot be read or allows a single processor, the affinity is left as it is.
    if (sched_getaffinity(0, sizeof(all), &all) != 0 || CPU_COUNT(&all) <= 1)
        return;
    cpu_set_t first;
    CPU_ZERO(&first);
    // Keeps the lowest-numbered processor the process may already use: a mask of {2, 3} becomes
    // {2}.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &first);
            break;
        }
    }
    // The result is not looked at, and on other systems the whole function does nothing.
    sched_setaffinity(0, sizeof(first), &first);
#endif
}

} // namespace tw::store
