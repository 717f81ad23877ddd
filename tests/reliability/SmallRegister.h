#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tw::test {

// No run against the small register may take longer than this, whatever the line does: every
// wait of the program is bounded, and the command line gives up after its third unanswered
// question.
constexpr int kRunBoundMs = 240000;

// Writes, in `folder`, the profile of the register these tests use (the built-in register with
// 40 articles programmed), with `extra` lines added; returns its path.
QString smallRegisterProfile(const QString& folder, const QString& name, const QStringList& extra = {});

// The data set the small register with `extra` profile lines gives, read in process into
// `folder`/`name` with the read's `options` (such as --oem); returns its files.
QMap<QString, QByteArray> smallRegisterDataSet(const QString& folder, const QString& name, const QStringList& extra = {},
                                               const QStringList& options = {});

// A data set as another shop's register gives it, then edited with another tool: the small
// register's own with another header line, cashier and discount rate, an article's price and a
// department's name changed. Made in `folder`; returns its files.
QMap<QString, QByteArray> otherDataSet(const QString& folder);

} // namespace tw::test
