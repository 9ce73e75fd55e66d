// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dictionary window Form2: a narrow letter tree and the entries pane on a
// skinned container. Created hidden; each time it goes from hidden to visible it
// reloads the letter tree, keeping the pane and its place on the desktop.

#include <QWidget>

#include "app/dictionarycommands.h"
#include "app/windowdrag.h"

namespace velmira {

class OutlineView;
class ResultView;
class TJpgButton;
class TKontrolTasiyici;

class TForm2 : public QWidget, public DictionaryDisplay {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows the hidden window, or brings the visible one to the front.
    void ShowWindow();
    const WindowDrag& Drag() const { return drag_; }
    const DictionaryCommands& Commands() const { return commands_; }

    static constexpr int kClientWidth = 400;
    static constexpr int kClientHeight = 490;

    // The controls, in creation order.
    TKontrolTasiyici* KontrolTasiyici1 = nullptr;
    TJpgButton* JpgButton1 = nullptr;
    OutlineView* TreeView1 = nullptr;
    ResultView* RichEdit1 = nullptr;

    // The event handlers.
    void FormShow();
    void TreeView1Click();
    void KapatBtnClick();
    void KontrolTasiyici1MouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp();

    // DictionaryDisplay.
    void ShowTree(const Outline& outline) override;
    ResultPane& Pane() override;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DictionaryCommands commands_;
    WindowDrag drag_;
    bool placed_ = false;
};

} // namespace velmira
