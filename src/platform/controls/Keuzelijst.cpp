/*
 * Keeps ListIndex apart from QComboBox's own current index and reconciles the two. eigen_ counts
 * changes made here, during which indexGewijzigd returns early and tekstGewijzigd leaves the index
 * alone; qtIndex_ is Qt's index as last seen, so a text change can be told apart from Qt selecting
 * an item; klikVolgt_ notes that Qt wrote an item's text and the index signal still owes its
 * Click. List changes go through lijstWijzigen, which blocks signals and puts index, text and
 * selection back.
 */
#include "platform/controls/Keuzelijst.h"

#include "platform/controls/Regelbewerking.h"
#include "platform/controls/Selectie.h"
#include "platform/controls/Toetsen.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <exception>
#include <optional>

Keuzelijst::Keuzelijst(QWidget* ouder, Stijl stijl) : QComboBox(ouder), stijl_(stijl)
{
    setInsertPolicy(QComboBox::NoInsert);
    if (stijl_ == Stijl::Bewerkbaar) {
        setEditable(true);
        // Qt's own completion would fill in the text behind the forms' back;
        // the forms complete from the database themselves.
        setCompleter(nullptr);
        QLineEdit* regel = lineEdit();
        regel->setAcceptDrops(false);
        // When editing ends Qt selects an item whose text equals the typed
        // text. A typed text stays typed until a form selects its item.
        disconnect(regel, SIGNAL(editingFinished()), this, nullptr);
        disconnect(regel, SIGNAL(returnPressed()), this, nullptr);
        regel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(regel, &QWidget::customContextMenuRequested, this, [this, regel](const QPoint& plek) {
            Regelbewerking::Menu_Tonen(regel, regel->mapToGlobal(plek), [this] { Plakken(); });
        });
        connect(regel, &QLineEdit::textChanged, this, &Keuzelijst::tekstGewijzigd);
        regel->installEventFilter(this);
    }
    connect(this, &QComboBox::currentIndexChanged, this, &Keuzelijst::indexGewijzigd);
}

Keuzelijst::Keuzelijst(const QString& naam, QWidget* ouder, Stijl stijl) : Keuzelijst(ouder, stijl)
{
    setObjectName(naam);
}

// ---- the selected index and the text --------------------------------------

void Keuzelijst::Zet_ListIndex(int index)
{
    if (index < 0 || index >= count())
        index = -1;
    if (index == listIndex_)
        return;
    klikVolgt_ = false;
    listIndex_ = index;
    // eigen_ keeps both signal handlers from acting on the index, so Click is raised once, below,
    // after the text has been written.
    ++eigen_;
    QComboBox::setCurrentIndex(index);
    // With its own index at -1 already Qt would leave the text as it is.
    if (index == -1 && lineEdit())
        lineEdit()->clear();
    qtIndex_ = QComboBox::currentIndex();
    --eigen_;
    Q_EMIT Click();
}

QString Keuzelijst::Tekst() const
{
    if (lineEdit())
        return lineEdit()->text();
    return listIndex_ >= 0 ? itemText(listIndex_) : QString();
}

void Keuzelijst::Zet_Tekst(const QString& tekst)
{
    if (!lineEdit()) {
        // Without a text of its own, setting the text selects the first item whose text matches
        // regardless of case; no match gives -1.
        Zet_ListIndex(findText(tekst, Qt::MatchFixedString));
        return;
    }
    // Cleared before the text is written, so the Change it raises already sees no item selected.
    listIndex_ = -1;
    klikVolgt_ = false;
    ++eigen_;
    lineEdit()->setText(tekst);
    --eigen_;
}

void Keuzelijst::tekstGewijzigd()
{
    if (eigen_ == 0) {
        const int qt = QComboBox::currentIndex();
        // Example: with qtIndex_ 1, picking item 3 makes Qt's index 3 before the text changes, so
        // ListIndex becomes 3 and klikVolgt_ waits for indexGewijzigd; typing leaves Qt's index at
        // 1, so ListIndex drops to -1.
        if (qt != qtIndex_) {
            // Qt is selecting an item (the list, the arrow keys): its new
            // index is set before it writes the item's text.
            qtIndex_ = qt;
            listIndex_ = qt;
            klikVolgt_ = true;
        } else {
            // Typed or pasted: no item is selected any more.
            listIndex_ = -1;
            klikVolgt_ = false;
        }
    }
    Q_EMIT Change();
}

void Keuzelijst::indexGewijzigd(int index)
{
    // Index moves made here are already handled by their caller.
    if (eigen_ > 0)
        return;
    qtIndex_ = index;
    // Qt moved the index without tekstGewijzigd having seen it first, so the Click is raised here
    // directly.
    if (index != listIndex_) {
        listIndex_ = index;
        klikVolgt_ = false;
        Q_EMIT Click();
    } else if (klikVolgt_) {
        // tekstGewijzigd already took this index over from the item's text; this index signal
        // completes the selection and raises its Click.
        klikVolgt_ = false;
        Q_EMIT Click();
    }
}

// ---- the list ------------------------------------------------------------

template <typename F>
void Keuzelijst::lijstWijzigen(F wijziging)
{
    QLineEdit* regel = lineEdit();
    QString tekst;
    int start = 0;
    int lengte = 0;
    if (regel) {
        // Text and selection are saved first, because adding, removing or re-setting items can
        // make Qt rewrite the line edit.
        tekst = regel->text();
        start = Selectie::Start(regel);
        lengte = Selectie::Lengte(regel);
    }
    ++eigen_;
    {
        // Both the combo box and its line edit are blocked, so none of Qt's intermediate signals
        // reach the handlers or the forms.
        const QSignalBlocker combo(this);
        std::optional<QSignalBlocker> tekstvak;
        if (regel)
            tekstvak.emplace(regel);
        wijziging();
        // Qt selects the first item added to an empty list, and moves its
        // index when items before it go.
        QComboBox::setCurrentIndex(listIndex_);
        qtIndex_ = QComboBox::currentIndex();
        if (regel && regel->text() != tekst) {
            regel->setText(tekst);
            regel->setCursorPosition(start);
            Selectie::Zet_Lengte(regel, lengte);
        }
    }
    --eigen_;
}

void Keuzelijst::gelijkzetten()
{
    // Takes the list-change path only when the two indices disagree, for instance ListIndex -1
    // after typing while Qt still stands on item 2, so Qt's next move starts from -1.
    if (QComboBox::currentIndex() != listIndex_)
        lijstWijzigen([] {});
    qtIndex_ = QComboBox::currentIndex();
}

int Keuzelijst::AddItem(const QString& tekst)
{
    return AddItem(tekst, 0);
}

int Keuzelijst::AddItem(const QString& tekst, int itemData)
{
    lijstWijzigen([&] { QComboBox::addItem(tekst, itemData); });
    // The new item is always last, so NewIndex is count minus one, for instance 4 for the fifth
    // item.
    newIndex_ = count() - 1;
    return newIndex_;
}

void Keuzelijst::Lijst_Wijzigen(const std::function<void()>& wijziging)
{
    // Caught inside and thrown on after lijstWijzigen returns, so eigen_ is counted back down and
    // index and text are restored even when wijziging throws.
    std::exception_ptr fout;
    lijstWijzigen([&] {
        try {
            wijziging();
        } catch (...) {
            fout = std::current_exception();
        }
    });
    if (fout)
        std::rethrow_exception(fout);
}

void Keuzelijst::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // Removing the selected item leaves its text, with no item selected.
    lijstWijzigen([&] {
        QComboBox::removeItem(index);
        // Keeps listIndex_ on the same item: removing index 1 while item 3 is selected makes it 2.
        if (listIndex_ == index)
            listIndex_ = -1;
        else if (listIndex_ > index)
            --listIndex_;
    });
}

void Keuzelijst::Clear()
{
    // Measured before clearing, because Change is raised afterwards only when there was text to
    // lose.
    const bool hadTekst = lineEdit() && !lineEdit()->text().isEmpty();
    listIndex_ = -1;
    newIndex_ = -1;
    klikVolgt_ = false;
    ++eigen_;
    {
        const QSignalBlocker combo(this);
        std::optional<QSignalBlocker> tekstvak;
        if (lineEdit())
            tekstvak.emplace(lineEdit());
        QComboBox::clear();
        if (lineEdit())
            lineEdit()->clear();
    }
    qtIndex_ = QComboBox::currentIndex();
    --eigen_;
    if (hadTekst)
        Q_EMIT Change();
}

int Keuzelijst::ItemData(int index) const
{
    return itemData(index).toInt();
}

void Keuzelijst::Zet_ItemData(int index, int waarde)
{
    if (index < 0 || index >= count())
        return;
    // A change of an item's data makes Qt write that item's text again.
    lijstWijzigen([&] { setItemData(index, waarde); });
}

// ---- the selection within the text ----------------------------------------

int Keuzelijst::SelStart() const { return lineEdit() ? Selectie::Start(lineEdit()) : 0; }
int Keuzelijst::SelLength() const { return lineEdit() ? Selectie::Lengte(lineEdit()) : 0; }
QString Keuzelijst::SelText() const { return lineEdit() ? lineEdit()->selectedText() : QString(); }

void Keuzelijst::Zet_SelStart(int start)
{
    if (lineEdit())
        Selectie::Zet_Start(lineEdit(), start);
}

void Keuzelijst::Zet_SelLength(int lengte)
{
    if (lineEdit())
        Selectie::Zet_Lengte(lineEdit(), lengte);
}

void Keuzelijst::Zet_SelText(const QString& tekst)
{
    if (lineEdit())
        Selectie::Zet_Tekst(lineEdit(), tekst);
}

void Keuzelijst::Plakken(QClipboard::Mode bron)
{
    if (lineEdit())
        Regelbewerking::Plakken(this, lineEdit(), bron);
}

// ---- events --------------------------------------------------------------

void Keuzelijst::showPopup()
{
    // DropDown comes first, so a form that fills the list in its handler has its items in place
    // before the indices are aligned and the list opens.
    Q_EMIT DropDown();
    gelijkzetten();
    QComboBox::showPopup();
}

void Keuzelijst::keyPressEvent(QKeyEvent* toets)
{
    if (!Toets::KeyDown_Melden(this, toets)) {
        toets->accept();
        return;
    }
    if (lineEdit()) {
        if (Regelbewerking::Typen(this, lineEdit(), toets)) {
            toets->accept();
            return;
        }
    } else if (!Toets::Zonder_Teken(toets) && !toets->text().isEmpty() && toets->text()[0].isPrint()) {
        // A drop-down list searches its items by the characters typed.
        const int oud = toets->text()[0].unicode();
        // KeyPress may change the character or give 0 to drop it; a changed character goes on in a
        // copy of the event, whose acceptance is reported back.
        const int nieuw = Toets::KeyPress_Melden(this, oud);
        if (nieuw == 0) {
            toets->accept();
            return;
        }
        if (nieuw != oud) {
            QKeyEvent vervangen(toets->type(), toets->key(), toets->modifiers(), QString(QChar(nieuw)));
            QComboBox::keyPressEvent(&vervangen);
            toets->setAccepted(vervangen.isAccepted());
            return;
        }
    }
    // Aligns Qt's index with ListIndex before Qt handles arrow keys, so the move starts from what
    // the form sees as selected.
    gelijkzetten();
    Toets::Doorgeven(toets, [this](QKeyEvent* t) { QComboBox::keyPressEvent(t); });
}

void Keuzelijst::keyReleaseEvent(QKeyEvent* toets)
{
    Toets::KeyUp_Melden(this, toets);
    QComboBox::keyReleaseEvent(toets);
}

void Keuzelijst::inputMethodEvent(QInputMethodEvent* invoer)
{
    // Events without committed text only update the pre-edit text and pass unchanged; committed
    // text goes through the KeyPress filter, keeping its replacement range.
    if (invoer->commitString().isEmpty()) {
        QComboBox::inputMethodEvent(invoer);
        return;
    }
    QInputMethodEvent gefilterd(invoer->preeditString(), invoer->attributes());
    gefilterd.setCommitString(Toets::Filteren(this, invoer->commitString()), invoer->replacementStart(),
                              invoer->replacementLength());
    QComboBox::inputMethodEvent(&gefilterd);
}

void Keuzelijst::focusInEvent(QFocusEvent* focus)
{
    QComboBox::focusInEvent(focus);
    if (Toets::Telt_Als_Focuswissel(focus->reason()))
        Q_EMIT GotFocus();
}

void Keuzelijst::focusOutEvent(QFocusEvent* focus)
{
    QComboBox::focusOutEvent(focus);
    if (Toets::Telt_Als_Focuswissel(focus->reason()))
        Q_EMIT LostFocus();
}

void Keuzelijst::wheelEvent(QWheelEvent* wiel)
{
    // The wheel scrolls the form; it does not choose another item.
    wiel->ignore();
}

bool Keuzelijst::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    // Only a mouse release on the line edit is considered; when Middenklik handles it, the event
    // goes no further.
    if (object == lineEdit() && gebeurtenis->type() == QEvent::MouseButtonRelease &&
        Regelbewerking::Middenklik(this, lineEdit(), static_cast<QMouseEvent*>(gebeurtenis)))
        return true;
    return QComboBox::eventFilter(object, gebeurtenis);
}
