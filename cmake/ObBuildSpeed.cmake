# Precompiled headers: a good part of a translation unit's compile time goes to parsing Qt's,
# the standard library's and GoogleTest's headers, the same in every unit of a target. Each
# kind of target gets one header set; targets whose flags match reuse one compiled header.
# Every source still includes what it uses, so OB_PCH=OFF builds the same code.
option(OB_PCH "Build with precompiled headers" ON)

set(OB_PCH_STD <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <functional> <limits>
  <map> <memory> <mutex> <set> <string> <thread> <unordered_map> <utility> <vector>)
# The libraries' units are small: a header set of the classes most of them use loads faster
# than it parses, while Qt's whole-module headers would cost a small unit more to load than
# it saves.
set(OB_PCH_ENGINE ${OB_PCH_STD} <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QHash> <QImage>
  <QList> <QMap> <QObject> <QPainter> <QPixmap> <QPoint> <QRect> <QString> <QStringList>
  <QVector> <QtGlobal>)
set(OB_PCH_WINDOW ${OB_PCH_ENGINE} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
  <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QMenu> <QMessageBox>
  <QMouseEvent> <QPushButton> <QScrollArea> <QSpinBox> <QTabWidget> <QTableWidget> <QTimer>
  <QToolBar> <QToolButton> <QVBoxLayout> <QWidget>)
# A window test unit builds windows of many kinds: the whole modules pay off there.
set(OB_PCH_WINDOW_TEST ${OB_PCH_STD} <QtCore> <QtGui> <QtNetwork> <QtXml> <QtWidgets> <QtTest>)
set(OB_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# ob_pch(target HEADERS...) gives `target` its own precompiled header of the given set;
# ob_pch_reuse(target from) lets `target` use the one `from` built (same flags required).
# Interface libraries (a program's window library before its first source) are skipped.
function(ob_pch target)
  if(NOT OB_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

function(ob_pch_reuse target from)
  if(NOT OB_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()

# Test and benchmark binaries carry line tables only: gtest reports its own file and line,
# and the sanitizers' and a crash's stack traces need no more than lines. Full debug
# information there made up a third of each test unit's compile time; the code generated is
# the same. The programs and libraries keep full debug information.
function(ob_line_tables_only target)
  if(CMAKE_BUILD_TYPE MATCHES "Deb")
    target_compile_options(${target} PRIVATE -g1)
  endif()
endfunction()

# lld links the large test binaries several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" OB_HAVE_LLD)
if(OB_HAVE_LLD AND NOT OB_FUZZ)
  add_link_options(-fuse-ld=lld)
endif()
