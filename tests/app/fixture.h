// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows' controls found by their object names, clicks as a person makes
// them, and the lines a pane shows against the lines a lookup wrote. The data
// folder the windows read is WindowData() in a DataFolder.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "app/controls/hintlabel.h"
#include "app/controls/outlineview.h"
#include "app/controls/searchbox.h"
#include "app/controls/suralistbox.h"
#include "app/resultpane/resultview.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "boxcloser.h"
#include "core/result.h"
#include "datatextliteral.h"
#include "readerdata.h"
#include "recordingpane.h"
#include "scratchfolder.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

namespace velmira::test {

// The working directory is an empty folder while it lives.
class EmptyFolder {
private:
    ScratchFolder folder_;
    WorkingDirectory in_{folder_.Path()};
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
// A click on the tree's node of that text, opened and scrolled to first; a
// missing node fails the test.
void ClickNode(OutlineView* tree, const QString& text);

// A pane's lines as shown: text and colour of each line before the final break.
struct ShownLine {
    QString text;
    QColor colour;
    bool operator==(const ShownLine&) const = default;
};
QList<ShownLine> ShownLines(const ResultView& pane);
QList<ShownLine> Expected(const std::vector<ResultLine>& lines, const QColor& paneDefault);

} // namespace velmira::test
