// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small data folder written by the tests themselves, the windows' controls
// found by their object names, clicks as a person makes them, and helpers that
// close the modal boxes a command opens.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "app/hintlabel.h"
#include "app/outlineview.h"
#include "app/resultview.h"
#include "app/searchbox.h"
#include "app/suralistbox.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "core/result.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

class QPlainTextEdit;

namespace velmira::test {

// Windows-1254 bytes of a UTF-8 literal.
std::string Cp(const char* utf8);

// cgi-bin with 114 sura files, both indices, the three outlines and the
// dictionary; the working directory is the folder while it lives.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    QString Path() const { return dir_.path(); }
    // Replaces (or with remove, deletes) one file under cgi-bin.
    void Write(const std::string& relative, const std::string& bytes);
    void Remove(const std::string& relative);

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The working directory is an empty folder while it lives.
class EmptyFolder {
public:
    EmptyFolder();
    ~EmptyFolder();

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The main window's controls, found by their object names.
struct MainControls {
    explicit MainControls(const TForm1& form);
    TKontrolTasiyici* background;
    HintLabel* header;
    TJpgButton* plate;
    HintLabel* count;
    SuraListBox* suraList;
    OutlineView* wordTree;
    OutlineView* topicTree;
    ResultView* resultPane;
    SearchBox* searchBox;
    TJpgButton* sureler;
    TJpgButton* kelimeler;
    TJpgButton* konular;
    TJpgButton* ara;
    TJpgButton* sozluk;
    TJpgButton* close;
};

// The dictionary window's controls, found by their object names.
struct DictionaryControls {
    explicit DictionaryControls(const TForm2& form);
    TKontrolTasiyici* background;
    TJpgButton* close;
    OutlineView* letterTree;
    ResultView* entriesPane;
};

// A click as a person makes it: the pointer moves from the window's corner onto
// the control, which sees it enter, then presses and releases there, through the
// window so that enter, grab and release are Qt's own.
void ClickAt(QWidget* target, QPoint local, Qt::MouseButton button = Qt::LeftButton);
// The same in the middle of the control.
void Click(QWidget* target);

// What a box looked like when it was closed.
struct ClosedBox {
    QString title;
    QString text;
    int icon = 0;         // QMessageBox::Icon
    int buttonCount = 0;
};

// Closes every modal box that opens while it lives, with its OK button, and
// records it. The boxes are closed before the test goes on, so a failing
// assertion never leaves one open.
class BoxCloser : public QObject {
public:
    BoxCloser();
    const QList<ClosedBox>& Boxes() const { return boxes_; }

private:
    void Poll();
    QTimer timer_;
    QList<ClosedBox> boxes_;
};

// A pane that keeps what a lookup wrote, as the oracle for a window's pane.
class RecordingPane : public ResultPane {
public:
    void Clear() override { lines.clear(); }
    void Append(const ResultLine& line) override { lines.push_back(line); }
    std::vector<ResultLine> lines;
};

// A pane's lines as shown: text and colour of each line before the final break.
struct ShownLine {
    QString text;
    QColor colour;
    bool operator==(const ShownLine&) const = default;
};
QList<ShownLine> ShownLines(const QPlainTextEdit& pane);
QList<ShownLine> Expected(const std::vector<ResultLine>& lines, const QColor& paneDefault);

} // namespace velmira::test
