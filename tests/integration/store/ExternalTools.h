#pragma once

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

// The independent programs the interop tests run: python3 with the Debian packages dbfread and
// dbf, GDAL's tools and LibreOffice Calc.
namespace tw::store::interop {

// The system Python, which has the Debian packages dbfread and dbf.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

inline QString script(const char* name)
{
    return QDir(QStringLiteral(INTEROP_SCRIPTS)).filePath(QString::fromLatin1(name));
}

// Runs a program to its end; a failure to run or a non-zero exit fails the test.
inline QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

} // namespace tw::store::interop
