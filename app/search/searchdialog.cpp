// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/search/searchdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <variant>

#include "core/arabicsearch.h"
#include "platform/datatext.h"
#include "platform/messageboxes.h"
#include "platform/textcodec.h"

namespace velmira {
namespace {

// An edit line that a screen reader hears by its name when Tab brings the
// focus to it. The toolkit selects the text before it tells of the new focus,
// and Orca takes that selection for a caret move and keeps quiet; here the
// text is selected once the focus has been told.
class NamedField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Focus by Tab, Shift+Tab or a label's shortcut takes the delayed way; a mouse click or a
    // focus set by the dialog goes to the toolkit unchanged.
    void focusInEvent(QFocusEvent* event) override
    {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
            QLineEdit::focusInEvent(event);
            return;
        }
        // The base class selects the text for the keyboard reasons but not for OtherFocusReason,
        // so it still does its focus work without the early selection.
        QFocusEvent quiet(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&quiet);
        // A zero timer runs once control is back in the event loop, after this event has been
        // handled. Naming this as its context drops the call if the field is destroyed first, and
        // hasFocus covers a focus that has moved on meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
    }
};

// Brings the results of different searches to one type, so that SearchClicked can choose between
// them in a single expression. Empty means that the query compiled.
template <typename Search>
std::optional<QueryProblem> ProblemOf(const std::variant<Search, QueryProblem>& compiled)
{
    if (const auto* problem = std::get_if<QueryProblem>(&compiled))
        return *problem;
    return std::nullopt;
}

} // namespace

// Writes a range in the form the field is filled in with: 2 to 5 gives "2-5" and 5 to 5 gives "5".
// A default range gives an empty text, which the field describes as all suras.
QString SuraRangeText(const SuraRange& range)
{
    if (range == SuraRange{})
        return {};
    if (range.first == range.last)
        return QString::number(range.first);
    return QStringLiteral("%1-%2").arg(range.first).arg(range.last);
}

SearchDialog::SearchDialog(const SearchQuery& last, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("detailedSearch"));
    setWindowTitle(QStringLiteral("Ayrıntılı Arama"));
    setAccessibleName(QStringLiteral("Ayrıntılı Arama"));

    // The text of a query is held in one of two encodings, told apart by its arabic flag: UTF-8
    // for Arabic, the data's own otherwise. Query() sets text and flag together, and they must be
    // read back the same way.
    query_ = new NamedField(last.arabic ? QString::fromStdString(last.text) : FromData(last.text), this);
    query_->setObjectName(QStringLiteral("query"));
    query_->setAccessibleName(QStringLiteral("Aranacak kelimeler"));
    query_->setAccessibleDescription(QStringLiteral("Bir söz için çift tırnak kullanın"));
    query_->setMinimumWidth(240);
    auto* queryLabel = new QLabel(QStringLiteral("&Aranacak kelimeler:"), this);
    // The buddy is what lets the letter marked in the label move the focus to the field.
    queryLabel->setBuddy(query_);

    auto* place = new QGroupBox(QStringLiteral("Eşleşme"), this);
    place->setAccessibleName(QStringLiteral("Eşleşme"));
    wordStart_ = new QRadioButton(QStringLiteral("Kelimenin &başında"), place);
    wordStart_->setObjectName(QStringLiteral("wordStart"));
    anywhere_ = new QRadioButton(QStringLiteral("&Herhangi bir yerde"), place);
    anywhere_->setObjectName(QStringLiteral("anywhere"));
    wholeWord_ = new QRadioButton(QStringLiteral("&Tam kelime"), place);
    wholeWord_->setObjectName(QStringLiteral("wholeWord"));
    // The & only marks the shortcut letter, so it is taken out of the name a reader speaks.
    for (QRadioButton* button : {wordStart_, anywhere_, wholeWord_})
        button->setAccessibleName(button->text().remove(u'&'));
    (last.place == MatchPlace::Anywhere    ? anywhere_
     : last.place == MatchPlace::WholeWord ? wholeWord_
                                           : wordStart_)
        ->setChecked(true);
    auto* placeLayout = new QVBoxLayout(place);
    placeLayout->addWidget(wordStart_);
    placeLayout->addWidget(anywhere_);
    placeLayout->addWidget(wholeWord_);

    exactLetters_ = new QCheckBox(QStringLiteral("Türkçe harfleri ay&nen ara (ı, ş, ğ, ç, ö, ü)"), this);
    exactLetters_->setObjectName(QStringLiteral("exactLetters"));
    exactLetters_->setAccessibleName(QStringLiteral("Türkçe harfleri aynen ara"));
    exactLetters_->setChecked(last.exactLetters);

    suras_ = new NamedField(SuraRangeText(last.suras), this);
    suras_->setObjectName(QStringLiteral("suras"));
    suras_->setAccessibleName(QStringLiteral("Sure aralığı"));
    suras_->setAccessibleDescription(QStringLiteral("Boş bırakılırsa bütün sureler; örneğin 2-5"));
    auto* surasLabel = new QLabel(QStringLiteral("&Sure aralığı:"), this);
    surasLabel->setBuddy(suras_);

    auto* buttons = new QDialogButtonBox(this);
    // Nothing is connected to the button box's own accepted signal, so pressing this button does
    // not close the dialog by itself.
    QPushButton* search = buttons->addButton(QStringLiteral("A&ra"), QDialogButtonBox::AcceptRole);
    search->setObjectName(QStringLiteral("search"));
    // Enter in a field presses this button and so goes through the same checks as a click.
    search->setDefault(true);
    QPushButton* close = buttons->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    // Ara checks the query first; only a query that can run closes the dialog.
    connect(search, &QPushButton::clicked, this, &SearchDialog::SearchClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // On screen and to Tab in reading order: the words, how they match, the
    // range, then the buttons.
    auto* words = new QFormLayout;
    words->addRow(queryLabel, query_);
    auto* range = new QFormLayout;
    range->addRow(surasLabel, suras_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(words);
    layout->addWidget(place);
    layout->addWidget(exactLetters_);
    layout->addLayout(range);
    layout->addWidget(buttons);
    // Each call places its second widget after its first, so the chain has to be built from front
    // to back.
    setTabOrder(query_, wordStart_);
    setTabOrder(wordStart_, anywhere_);
    setTabOrder(anywhere_, wholeWord_);
    setTabOrder(wholeWord_, exactLetters_);
    setTabOrder(exactLetters_, suras_);
    setTabOrder(suras_, search);
    setTabOrder(search, close);

    // With this reason NamedField does not select by itself, so the selection is made here.
    query_->setFocus(Qt::OtherFocusReason);
    query_->selectAll();
    CentreOver(*this, parent);
}

SearchQuery SearchDialog::Query() const
{
    SearchQuery query;
    // Arabic letters cannot be Windows-1254: such a query stays UTF-8 and is
    // looked for in the verses' Arabic.
    const std::string utf8 = query_->text().toStdString();
    // The flag decides the encoding on the next line and, in SearchClicked, which search compiles
    // the query.
    query.arabic = HasArabicScript(utf8);
    query.text = query.arabic ? utf8 : DataTextOf(query_->text());
    // Word start is the fallback, as it is when the constructor checks a button.
    query.place = anywhere_->isChecked()    ? MatchPlace::Anywhere
                  : wholeWord_->isChecked() ? MatchPlace::WholeWord
                                            : MatchPlace::WordStart;
    query.exactLetters = exactLetters_->isChecked();
    const auto range = ParseSuraRange(DataTextOf(suras_->text()));
    // A range that cannot be parsed leaves the default in place without a word. SearchClicked
    // therefore checks the range itself before it calls Query().
    if (const auto* suras = std::get_if<SuraRange>(&range))
        query.suras = *suras;
    return query;
}

void SearchDialog::SearchClicked()
{
    // The same messages as the search's own; the field at fault gets the focus.
    const auto range = ParseSuraRange(DataTextOf(suras_->text()));
    // The range comes first: a mistyped one would otherwise be dropped by Query() and the search
    // accepted with the default range.
    if (const auto* problem = std::get_if<QueryProblem>(&range)) {
        ShowUserMessage(this, std::string(QueryProblemMessage(*problem)));
        suras_->setFocus(Qt::OtherFocusReason);
        suras_->selectAll();
        return;
    }
    const SearchQuery query = Query();
    // Compiling serves only as a check here; the compiled search is thrown away and just the
    // problem, if there is one, is kept.
    const std::optional<QueryProblem> problem =
        query.arabic ? ProblemOf(ArabicSearch::Compile(query)) : ProblemOf(FoldedSearch::Compile(query));
    if (problem) {
        ShowUserMessage(this, std::string(QueryProblemMessage(*problem)));
        query_->setFocus(Qt::OtherFocusReason);
        query_->selectAll();
        return;
    }
    // Reached only when both the range and the words have passed, so an accepted dialog holds a
    // query that compiles.
    accept();
}

std::optional<SearchQuery> SearchDialog::Ask(QWidget* parent, const SearchQuery& last)
{
    SearchDialog dialog(last, parent);
    // exec() runs until the dialog is closed. Kapat and Escape both reject it, and the caller gets
    // no query.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is closed but not yet destroyed, so its fields can still be read.
    return dialog.Query();
}

} // namespace velmira
