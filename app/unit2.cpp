// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/unit2.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QShowEvent>

#include "app/accessibility/announcer.h"
#include "app/commandguard.h"
#include "app/context/contextmenu.h"
#include "app/controls/keyhelp.h"
#include "app/controls/outlineview.h"
#include "app/controls/skinpalette.h"
#include "app/resultpane/resultview.h"
#include "app/skinsetup.h"
#include "core/versecontext.h"
#include "platform/programfonts.h"
#include "platform/textcodec.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

namespace velmira {
namespace {

// The system colour of tooltip backgrounds, behind the entries pane.
const QColor kInfoBackground(255, 255, 225);
// The system button face, covered by the container.
const QColor kButtonFace(236, 233, 216);

} // namespace

TForm2::TForm2(QWidget* parent)
    : ReaderWindow(parent, QStringLiteral("Sözlük"), kButtonFace, QSize(kClientWidth, kClientHeight),
                   QAccessible::Dialog),
      commands_(*this)
{
    // Closing the main window ends the program; this one only hides.
    setAttribute(Qt::WA_QuitOnClose, false);
    // F1 lists the keys here as in the main window.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { ShowKeyHelp(this); });

    KontrolTasiyici1 = MakeBackground(245, "dictionary-background.jpg");

    JpgButton1 = MakeSkinButton(KontrolTasiyici1,
                                {QRect(376, 6, 14, 14), btButon, 7, "close-up.jpg", "close-down.jpg", "Kapat"});
    JpgButton1->setObjectName(QStringLiteral("close"));
    JpgButton1->OnClick = [this](QObject*) { KapatBtnClick(); };

    TreeView1 = new OutlineView(KontrolTasiyici1);
    TreeView1->setObjectName(QStringLiteral("letterTree"));
    TreeView1->setGeometry(24, 48, 41, 388);
    TreeView1->setFont(SansSerifFont(8));
    SetSkinColours(*TreeView1);
    connect(TreeView1, &OutlineView::Clicked, this, &TForm2::TreeView1Click);

    RichEdit1 = new ResultView(KontrolTasiyici1);
    RichEdit1->setObjectName(QStringLiteral("entriesPane"));
    RichEdit1->setGeometry(72, 48, 297, 388);
    RichEdit1->setFont(TahomaFont(8, true));
    SetSkinColours(*RichEdit1, Qt::black, kInfoBackground);

    ResolveImageSource(JpgButton1);
    // Tree, pane, close button. Qt 6.4's setTabOrder leaves the chain as it is
    // when asked to put a widget after one that comes later, so the close
    // button goes behind the tree first and the pane in between.
    setTabOrder(TreeView1, JpgButton1);
    setTabOrder(TreeView1, RichEdit1);
    TreeView1->setAccessibleName(QStringLiteral("Harfler"));
    RichEdit1->setAccessibleName(QStringLiteral("Sözlük"));
    announcer_ = AddAnnouncerAndZoomKeys(*KontrolTasiyici1, *RichEdit1);
    RichEdit1->SetFollow([this](int offset) { return SeeReferenceAt(offset).IsVerse(); },
                         [this](int offset) { return FollowSeeReference(offset); });
    connect(RichEdit1, &ResultView::ExtendContextMenu, this, [this](QMenu* menu) {
        AddOpenVerseEntry(*menu, SeeReferenceAt(RichEdit1->FollowOffset()).IsVerse(),
                          [this] { FollowSeeReference(RichEdit1->FollowOffset()); });
    });
}

TForm2::~TForm2() = default;

void TForm2::ShowWindow()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    PlaceOnFirstShow();
    FormShow();
}

void TForm2::FormShow()
{
    RunCommand(this, [this] { commands_.Shown(); });
}

void TForm2::TreeView1Click()
{
    ListPickedLetter();
}

bool TForm2::ShowLetter(const QString& letter)
{
    QTreeWidgetItem* node = TreeView1->FindNodeInAnyCase(letter);
    if (!node)
        return false;
    TreeView1->setCurrentItem(node);
    TreeView1->scrollToItem(node);
    return ListPickedLetter();
}

bool TForm2::ListPickedLetter()
{
    const std::optional<ClickedNode> node = TreeView1->SelectedNode();
    const bool listed = RunCommand(this, [this, &node] {
        ResultView::Batch batch(*RichEdit1);
        commands_.LetterClicked(node ? std::optional<std::string>(node->text) : std::nullopt);
    });
    if (listed && node)
        shownLetter_ = FromData(node->text);
    // The letter's first entry tells a screen reader what came.
    if (RichEdit1->LineCount() > 0)
        announcer_->Announce(RichEdit1->LineText(0));
    return listed;
}

void TForm2::KapatBtnClick()
{
    hide();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as its close button does; the controls let it
    // through unless they use it themselves (a node being edited).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        KapatBtnClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // The last letter's announcement would come to show again with the window
    // and be read before the window itself.
    announcer_->Announce(QString());
    announcer_->hide();
}

void TForm2::ShowTree(const Outline& outline)
{
    TreeView1->Fill(outline);
    // The pane still shows the letter picked last: the tree stands on it, so
    // that a reader coming to the tree hears it and the arrow keys go on from
    // there. It is not selected, as the reloaded tree shows no selection.
    if (shownLetter_.isEmpty())
        return;
    if (QTreeWidgetItem* node = TreeView1->FindNode(shownLetter_))
        TreeView1->setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
}

ResultPane& TForm2::Pane()
{
    return RichEdit1->Pane();
}

VerseId TForm2::SeeReferenceAt(int offset) const
{
    if (offset < 0 || offset >= RichEdit1->CharacterCount())
        return {};
    const int line = RichEdit1->LineOf(offset);
    const auto reference = velmira::SeeReferenceAt(
        RichEdit1->Content().LineBytes(line), static_cast<std::size_t>(offset - RichEdit1->Content().LineStart(line)));
    return reference ? reference->verse : VerseId{};
}

bool TForm2::FollowSeeReference(int offset)
{
    const VerseId verse = SeeReferenceAt(offset);
    if (!verse.IsVerse() || !openVerse_)
        return false;
    openVerse_(verse.sura, verse.verse);
    return true;
}

} // namespace velmira
