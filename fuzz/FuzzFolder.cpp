/*
 * Gives the fuzzing process one scratch folder and helpers that write or read a whole file there.
 * Any failure ends the run through fail, which prints the broken invariant to stderr and aborts.
 */
#include "FuzzFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tw::fuzz {

const QString& fuzzFolder()
{
    static const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                    : QDir::tempPath();
    // These statics are built once, at the first call. The QTemporaryDir removes the folder when
    // it is destroyed at process exit.
    static const QTemporaryDir dir(base + QStringLiteral("/tillwright-fuzz-XXXXXX"));
    static const QString path = dir.path();
    // Validity is checked on every call, so every caller fails if the folder could not be made.
    if (!dir.isValid())
        fail("cannot create the fuzzing folder");
    return path;
}

void writeFuzzFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail("cannot write a file of the fuzzing folder");
}

QByteArray readFuzzFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail("a file of the fuzzing folder went missing");
    return f.readAll();
}

void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace tw::fuzz
