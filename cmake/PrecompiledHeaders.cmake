# Precompiled headers: the Qt and GoogleTest headers nearly every file includes are parsed once
# per target instead of once per file. A target with few files gains nothing and is left alone.

set(TILLWRIGHT_PCH_CORE <QByteArray> <QDir> <QFile> <QList> <QMap> <QObject> <QString> <QStringList> <QVariant>
    <functional> <memory> <optional> <vector>)
set(TILLWRIGHT_PCH_WIDGETS <QApplication> <QWidget> <QLabel> <QLineEdit> <QPushButton> <QTableView>
    <QAbstractTableModel>)
set(TILLWRIGHT_PCH_TEST <gtest/gtest.h>)

# tw_precompile(target [WIDGETS] [TEST])
function(tw_precompile target)
  if(NOT TILLWRIGHT_PCH)
    return()
  endif()
  cmake_parse_arguments(P "WIDGETS;TEST" "" "" ${ARGN})
  set(headers ${TILLWRIGHT_PCH_CORE})
  if(P_WIDGETS)
    list(APPEND headers ${TILLWRIGHT_PCH_WIDGETS})
  endif()
  if(P_TEST)
    list(APPEND headers ${TILLWRIGHT_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
