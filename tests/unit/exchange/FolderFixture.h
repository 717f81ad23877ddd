/*
 * Builds a test session with no register behind it, a fresh temporary working folder and a data
 * set subfolder, then gives helpers for filling the working tables and for reading and writing
 * data set files. SetUp creates the session over a fake port, fake clock and scripted operator.
 * TearDown requires that the session closes cleanly. Tests usually call fillAllTables first and
 * then compare bytes, either from workingBytes for one working file or from dataSetBytes and
 * writeDataSet for the whole set, which is keyed by each entry's saved name in kDataSetFiles.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "EmulatorProcess.h"
#include "exchange/folders/DataSetFolder.h"
#include "exchange/session/EcrSession.h"
#include "FakeClock.h"
#include "FakePort.h"
#include "QtPrinters.h"
#include "ScriptedOperator.h"
#include "SessionSetup.h"
#include "store/DecimalSeparator.h"
#include "store/Startup.h"
#include "TempFolder.h"

namespace tw::test {

// A session with no register behind it, a fresh working folder and a data set folder.
class FolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The session keeps its tables in the temporary folder, so every test starts from freshly
        // created tables.
        m_session = sessionWithFreshTables(m_port, m_clock, m_operator, m_folder.path());
        // Operator pauses are turned off so no step waits on the scripted operator.
        m_session->operatorPauses = false;
        m_dataSet = m_folder.subfolder(QStringLiteral("set"));
    }

    void TearDown() override { EXPECT_TRUE(m_session->close().isOk()); }

    // Returns a reference into the session, so it is only valid between SetUp and TearDown.
    store::WorkingTables& tables() { return m_session->tables; }

    // Opens every working table with a little data in each.
    void fillAllTables()
    {
        // A failed ASSERT here returns only from this helper, not from the calling test.
        store::WorkingTables& t = tables();
        for (store::Table* table : {&t.goodsTable, &t.deptTable, &t.paramTable, &t.mesgTable, &t.cashiersTable, &t.mfrParamTable})
            ASSERT_TRUE(t.openWorking(*table).isOk());
        // Each row is posted before the next is appended; the non-ASCII names check that text
        // survives the table's encoding.
        addRow(t.goods(), {{"ART", 7}, {"IM_TOV", QString::fromUtf8("Хліб")}, {"SH_KOD", QStringLiteral("4820000000017")}});
        addRow(t.goods(), {{"ART", 12}, {"IM_TOV", QStringLiteral("MILK")}});
        addRow(t.dept(), {{"K_OTD", 1}, {"IM_OTD", QString::fromUtf8("Ірпінь")}, {"F_NLG", QString::fromUtf8("А")}});
        addRow(t.param(), {{"NEKKA", QStringLiteral("VL1")}, {"TAX3", 3.0}, {"TAX4", 4.0}, {"ADDTAX3", 5.0}, {"ADDTAX4", 6.0}});
        addRow(t.mesg(), {{"T_MSG", QStringLiteral("S")}, {"N_MSG", 1}, {"MESG", QStringLiteral("HELLO")}});
        addRow(t.mesg(), {{"T_MSG", QStringLiteral("F")}, {"N_MSG", 1}});
        addRow(t.mesg(), {{"T_MSG", QStringLiteral("F")}, {"N_MSG", 2}, {"ON_OFF", QStringLiteral("v")}});
        addRow(t.cashiers(), {{"NUMBER", 1}, {"NAME", QString::fromUtf8("Оля")}, {"PASSWORD", 1234}});
        addRow(t.mfrParam(), {{"PARAMETER", QStringLiteral("ART_QNT")}, {"VALUE", QStringLiteral("3000")}});
        addRow(t.mfrParam(), {{"PARAMETER", QStringLiteral("TAX_QNT")}, {"VALUE", QStringLiteral("2")}});
        addRow(t.mfrParam(), {{"PARAMETER", QStringLiteral("TAX_CODS")}, {"VALUE", QString::fromUtf8("АБ")}});
        addRow(t.mfrParam(), {{"PARAMETER", QStringLiteral("OPTION_5")}, {"ON_OFF", QStringLiteral("v")}});
        // Flushing writes the rows to disk so workingBytes sees them, and first() moves each
        // cursor back to the first record.
        for (store::Table* table : {&t.goodsTable, &t.deptTable, &t.paramTable, &t.mesgTable, &t.cashiersTable, &t.mfrParamTable}) {
            ASSERT_TRUE(table->flush().isOk());
            ASSERT_TRUE(table->first().isOk());
        }
    }

    static void addRow(store::Table& table, std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        // Streaming the field name into the assertion shows which field the table refused.
        ASSERT_TRUE(table.append().isOk());
        for (const auto& [field, value] : values)
            ASSERT_TRUE(table.setValue(field, value).isOk()) << field;
        ASSERT_TRUE(table.post().isOk());
    }

    QByteArray workingBytes(const char* file) const
    {
        QFile f(m_session->tables.workingPath(QString::fromLatin1(file)));
        // A file that cannot be opened reads as an empty array, so a missing file and an empty
        // file look the same.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared first so it is destroyed last, after the session that uses the folder.
    TempFolder m_folder;
    FakeClock m_clock;
    // The port holds a reference to the clock, which is why the clock is declared above it.
    FakePort m_port{m_clock};
    ScriptedOperator m_operator;
    std::unique_ptr<exchange::EcrSession> m_session;
    QString m_dataSet;
};

// The names of the six files, sorted.
inline QStringList sortedDataSetNames()
{
    QStringList names;
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles)
        names << QString::fromLatin1(f.savedName);
    names.sort();
    return names;
}

// The six files of a data set folder by name, with their bytes.
inline QMap<QString, QByteArray> dataSetBytes(const QString& folder)
{
    QMap<QString, QByteArray> bytes;
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(f.savedName)));
        // A file that is missing from the folder maps to an empty array, so the map always has one
        // entry per data set file.
        bytes[QString::fromLatin1(f.savedName)] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return bytes;
}

// Writes the first `count` files of a data set into the folder.
inline void writeDataSet(const QString& folder, const QMap<QString, QByteArray>& bytes, int count = 6)
{
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles) {
        // Files are written in the order of kDataSetFiles; count 6 writes all of them and 0 writes
        // none, which leaves a partial set.
        if (count-- <= 0)
            return;
        QFile file(QDir(folder).filePath(QString::fromLatin1(f.savedName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Looking up a missing name in the const map gives an empty array, so that file is created
        // empty.
        file.write(bytes[QString::fromLatin1(f.savedName)]);
    }
}

} // namespace tw::test
