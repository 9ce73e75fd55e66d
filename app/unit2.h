// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dictionary window Form2: a narrow letter tree and the entries pane on a
// skinned container. Created hidden; each time it goes from hidden to visible it
// reloads the letter tree, keeping the pane and its place on the desktop; the
// reloaded tree's current node is the letter the pane shows, unselected.
//
// The controls are the window's own; others find them by object name:
//   "background"   TKontrolTasiyici  the skinned container, the drag handle
//   "close"        TJpgButton        hides the window
//   "letterTree"   OutlineView       the letter tree
//   "entriesPane"  ResultView        the dictionary entries of the letter picked

#include <functional>

#include "app/readerwindow.h"
#include "commands/dictionarycommands.h"

namespace velmira {

class OutlineView;
class ResultView;
class TJpgButton;
class Announcer;
class TKontrolTasiyici;

class TForm2 : public ReaderWindow, public DictionaryDisplay {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows the hidden window, or brings the visible one to the front.
    void ShowWindow();
    const DictionaryCommands& Commands() const { return commands_; }

    static constexpr int kClientWidth = 400;
    static constexpr int kClientHeight = 490;

    // Picks the letter's node in the letter tree and lists its entries, as a
    // click on it does; false when the tree has no such node or the entries
    // could not be read (their error box has been shown).
    bool ShowLetter(const QString& letter);

    // Who opens a verse a "bkz." reference of an entry names: Return, Enter
    // or a double-click on the reference asks it.
    void SetVerseOpener(std::function<void(int sura, int verse)> opener) { openVerse_ = std::move(opener); }
    // The reference at the offset of the entries pane, sura 0 for none.
    VerseId SeeReferenceAt(int offset) const;

    // DictionaryDisplay.
    void ShowTree(const Outline& outline) override;
    ResultPane& Pane() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The event handlers.
    void FormShow();
    void TreeView1Click();
    void KapatBtnClick();

    bool ListPickedLetter();
    bool FollowSeeReference(int offset);

    // The controls, in creation order.
    TKontrolTasiyici* KontrolTasiyici1 = nullptr;
    TJpgButton* JpgButton1 = nullptr;
    OutlineView* TreeView1 = nullptr;
    ResultView* RichEdit1 = nullptr;
    Announcer* announcer_ = nullptr;

    DictionaryCommands commands_;
    // The letter whose entries the pane shows, empty before the first.
    QString shownLetter_;
    std::function<void(int, int)> openVerse_;
};

} // namespace velmira
