#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QByteArrayView>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tw::ui::testing {

// Qt's item model checker over models for as long as this lives: every complaint it makes
// fails the running test with its text. The checker speaks through the message log (the
// category "qt.modeltest"), which this takes over meanwhile; every other message goes on to
// whoever had the log before. One at a time.
class ModelChecker
{
public:
    explicit ModelChecker(std::initializer_list<QAbstractItemModel*> models)
    {
        s_before = qInstallMessageHandler(&ModelChecker::logged);
        for (QAbstractItemModel* model : models) {
            EXPECT_NE(model, nullptr);
            if (model)
                m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                    model, QAbstractItemModelTester::FailureReportingMode::Warning));
        }
    }
    ~ModelChecker()
    {
        m_testers.clear();
        qInstallMessageHandler(s_before);
    }
    ModelChecker(const ModelChecker&) = delete;
    ModelChecker& operator=(const ModelChecker&) = delete;

private:
    static void logged(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const bool complaint = type == QtWarningMsg || type == QtCriticalMsg;
        if (complaint && context.category && QByteArrayView(context.category) == QByteArrayView("qt.modeltest")) {
            ADD_FAILURE() << "the item model checker: " << message.toStdString();
            return;
        }
        s_before(type, context, message);
    }

    static inline QtMessageHandler s_before = nullptr;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace tw::ui::testing
