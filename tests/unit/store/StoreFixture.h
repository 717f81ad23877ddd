/*
 * Gives store tests a temporary folder removed with the fixture, helpers that write and read whole
 * files in it, and macros that check a Status and print its message on failure.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "store/Schemas.h"
#include "store/Table.h"

namespace tw::store::testing {

// A temporary folder holding empty tables made from the program's schemas.
class StoreFixture : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Writes an empty table for the schema under the given name, or the schema's own file name
    // when none is given, and returns its full path.
    QString writeEmpty(const TableSchema& schema, const QString& name = {})
    {
        const QString file = path(name.isEmpty() ? schema.fileName : name);
        writeBytes(file, emptyTableFile(schema));
        return file;
    }

    // A failed ASSERT here returns only from this helper; the calling test goes on.
    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as empty bytes.
    static QByteArray readBytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// The do-while(0) makes each macro a single statement, usable after an unbraced if.
#define ASSERT_OK(expr)                                                                                     \
    do {                                                                                                    \
        const ::tw::Status s_ = (expr);                                                                     \
        ASSERT_TRUE(s_.isOk()) << s_.message().toStdString();                                               \
    } while (0)

#define EXPECT_OK(expr)                                                                                     \
    do {                                                                                                    \
        const ::tw::Status s_ = (expr);                                                                     \
        EXPECT_TRUE(s_.isOk()) << s_.message().toStdString();                                               \
    } while (0)

} // namespace tw::store::testing
