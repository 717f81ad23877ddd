// Writes the empty template tables into the given folder (the program folder's DBF/).

#include <QDir>
#include <QFile>
#include <cstdio>

#include "store/Schemas.h"

int main(int argc, char** argv)
{
    // Exactly one argument, the folder; usage errors exit with 2, failures to create or write with
    // 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tillwright-make-templates FOLDER\n");
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    // mkpath also creates missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const tw::store::TableSchema* schema : tw::store::templateSchemas()) {
        QFile file(QDir(folder).filePath(schema->fileName));
        const QByteArray bytes = tw::store::emptyTableFile(*schema);
        // A short write counts as a failure; the program stops at the first failed file, so the
        // files written before it stay.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
