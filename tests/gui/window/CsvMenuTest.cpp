// The menu "Файл": the departments out to a CSV file and back in, a bad file refused with its
// places and nothing changed, as the operator does it in the window.

#include <QFile>
#include <QFileDialog>
#include <QMenuBar>

#include "MainWindowOnEmulator.h"

namespace tw::ui::testing {

using CsvMenu = MainWindowOnEmulator;

namespace {

QString deptName(QTableView* grid, int row)
{
    return grid->model()->index(row, 1).data().toString().trimmed();
}

} // namespace

TEST_F(CsvMenu, DepartmentsGoOutToCsvAndComeBackCheckedFirst)
{
    open();
    connectRegister();
    click("Button1"); // the departments from the register
    waitIdle();
    ASSERT_TRUE(shown().tables.dept);
    auto* grid = widget<QTableView>("DBGrid2");
    const int departments = grid->model()->rowCount();
    ASSERT_GT(departments, 2);

    const auto throughMenu = [&](const char* action, const QString& file) {
        whenModal<QFileDialog>([&](QFileDialog& files) {
            EXPECT_EQ(files.objectName(), QStringLiteral("CsvFileDialog"));
            files.selectFile(file);
            static_cast<QDialog&>(files).accept();
        });
        m_boxes.shown.clear();
        m_window->findChild<QAction*>(QLatin1StringView(action))->trigger();
        waitIdle();
        return m_boxes.texts().join(u'|');
    };

    const QString csv = m_folder.filePath(QStringLiteral("departments.csv"));
    const QString exported = throughMenu("ExportDeptsCsv", csv);
    EXPECT_TRUE(exported.contains(QStringLiteral("выгружено записей: %1").arg(departments))) << exported.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    file.close();
    ASSERT_EQ(lines.size(), departments + 1);
    ASSERT_TRUE(lines[0].startsWith(QStringLiteral("K_OTD,IM_OTD,CENA_OTD")));

    // The same department twice: refused with its place, the grid as it was.
    const QString before = deptName(grid, 1);
    const QString bad = m_folder.filePath(QStringLiteral("bad.csv"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("K_OTD;IM_OTD;CENA_OTD\n1;A;0\n1;B;0\n");
    badFile.close();
    const QString refused = throughMenu("ImportDeptsCsv", bad);
    EXPECT_TRUE(refused.contains(QStringLiteral("Строка 3, столбец 1 (K_OTD)"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("Таблица не изменена.")));
    EXPECT_EQ(grid->model()->rowCount(), departments);
    EXPECT_EQ(deptName(grid, 1), before);

    // A new name for department 2 comes in and shows in the grid.
    QStringList fields = lines[2].split(u',');
    fields[1] = QStringLiteral("ОВОЧІ");
    lines[2] = fields.join(u',');
    QFile edited(csv);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    edited.close();
    const QString imported = throughMenu("ImportDeptsCsv", csv);
    EXPECT_TRUE(imported.contains(QStringLiteral("загружено записей: %1").arg(departments))) << imported.toStdString();
    EXPECT_EQ(grid->model()->rowCount(), departments);
    EXPECT_EQ(deptName(grid, 1), QStringLiteral("ОВОЧІ"));
}

} // namespace tw::ui::testing
