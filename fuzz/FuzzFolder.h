#pragma once

#include <QByteArray>
#include <QString>

namespace tw::fuzz {

// A private folder for the files of one fuzzing process: made at the first call and removed when
// the process ends. In memory (/dev/shm) where the system has it, since every input writes files.
const QString& fuzzFolder();

// A file's whole content, written or read; the run stops when either cannot be done.
void writeFuzzFile(const QString& path, const QByteArray& bytes);
QByteArray readFuzzFile(const QString& path);

// Stops the run with a message when an invariant breaks: libFuzzer keeps the input that did it.
[[noreturn]] void fail(const char* what);

} // namespace tw::fuzz
