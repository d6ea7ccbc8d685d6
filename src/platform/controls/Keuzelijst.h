// The combo box of the forms: a list of items, each with its item data (a
// number such as the id of the row it shows), and a text.
//
// The box keeps its own selected index, ListIndex, and raises the forms'
// events in the order they rely on:
//   - KeyDown, KeyPress, KeyUp as the text box does (Toetsen.h); pasted text
//     goes through KeyPress character by character, as one line, by every
//     route the text box has (a middle click on the text included);
//   - Change on every change of the text: typed, pasted, set by the program
//     or put there by selecting an item;
//   - Click when ListIndex changes, by the user (the list, the arrow keys)
//     or by the program. Selecting an item first sets ListIndex, then the
//     text (Change, which sees the new ListIndex), then raises Click.
//     Selecting the item that is selected already raises nothing.
//   - Typing into the text, or setting it through Zet_Tekst, leaves no item
//     selected (ListIndex -1) and keeps the text, also when it equals an
//     item's text; no Click. Leaving the box does not select a matching item.
//   - Setting ListIndex to -1 while an item is selected empties the text.
//   - Clear empties the list and the text (Change when there was text).
//   - DropDown just before the list opens, so that a form may fill a long
//     list only when the user asks to see it.
//
// Use the methods below rather than QComboBox's own (addItem, clear,
// setCurrentIndex), which know nothing of ListIndex and the events.
//
// The Lijst style is a drop-down list without a text of its own (the text is
// that of the selected item): it raises Click but no Change.
#pragma once

#include <QClipboard>
#include <QComboBox>

#include <functional>

class Keuzelijst : public QComboBox {
    Q_OBJECT
public:
    enum class Stijl { Bewerkbaar, Lijst };

    explicit Keuzelijst(QWidget* ouder = nullptr, Stijl stijl = Stijl::Bewerkbaar);
    Keuzelijst(const QString& naam, QWidget* ouder, Stijl stijl = Stijl::Bewerkbaar);

    Stijl stijl() const { return stijl_; }

    int ListIndex() const { return listIndex_; }
    // An index outside the list counts as -1.
    void Zet_ListIndex(int index);

    QString Tekst() const;
    void Zet_Tekst(const QString& tekst);

    // Adds an item at the end and returns its index (also NewIndex).
    int AddItem(const QString& tekst);
    int AddItem(const QString& tekst, int itemData);
    int NewIndex() const { return newIndex_; }
    void RemoveItem(int index);
    // Runs a change of the items made through the model (one fed from the
    // database), keeping ListIndex, the text and its selection as they are
    // and raising nothing, as AddItem does.
    void Lijst_Wijzigen(const std::function<void()>& wijziging);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ItemData(int index) const;
    void Zet_ItemData(int index, int waarde);

    // The selection within the text (see Tekstvak).
    int SelStart() const;
    void Zet_SelStart(int start);
    int SelLength() const;
    void Zet_SelLength(int lengte);
    QString SelText() const;
    void Zet_SelText(const QString& tekst);

    // Pastes the clipboard's text (or the primary selection's) at the caret,
    // as one line and through the KeyPress filter.
    void Plakken(QClipboard::Mode bron = QClipboard::Clipboard);

    void showPopup() override;

Q_SIGNALS:
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void Change();
    void Click();
    void DropDown();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* toets) override;
    void keyReleaseEvent(QKeyEvent* toets) override;
    void inputMethodEvent(QInputMethodEvent* invoer) override;
    void focusInEvent(QFocusEvent* focus) override;
    void focusOutEvent(QFocusEvent* focus) override;
    void wheelEvent(QWheelEvent* wiel) override;
    // A middle click on the text line pastes as Plakken does.
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void tekstGewijzigd();
    void indexGewijzigd(int index);
    // Brings QComboBox's own current index in line with ListIndex, keeping
    // the text, before Qt moves it (the list, the arrow keys).
    void gelijkzetten();
    // Runs a change of the list with QComboBox's signals held back, and puts
    // its current index and the text back as they were.
    template <typename F>
    void lijstWijzigen(F wijziging);

    Stijl stijl_;
    int listIndex_ = -1;
    // QComboBox's current index as last seen here: it moves only when Qt
    // selects an item itself, never when the user types.
    int qtIndex_ = -1;
    int newIndex_ = -1;
    int eigen_ = 0;
    bool klikVolgt_ = false;
};
