// The look-ahead code field of the forms (in the journals the relation, the
// ledger account and the VAT code): a combo box whose list holds the codes of the
// administration's rows (item text the code, item data the row's key) and
// which completes what the user types from the database.
//
//   - Keys: only digits and Backspace reach the text; the character let
//     through last is noted in the form's Vooruitzienstand, which the
//     form's look-ahead fields share. Delete, or any key with Ctrl alone
//     right after a Backspace, makes the next change skip the completion,
//     and so does a change made by Backspace: the user can shorten a code.
//   - A change of the text (typed, or written by the program or the
//     picker): an empty text runs Leeg; otherwise, when no item is selected
//     (or always, with Alleen_Zonder_Selectie false) and the completion is
//     not skipped, the first row whose code begins with the text is
//     looked up: its item is selected, the completed part after the typed
//     characters is highlighted (the next digit replaces it) and Gevonden
//     gets the row; without such a row Niet_Gevonden runs. Then Daarna(true)
//     and the shared key state is cleared.
//   - A choice of an item (the list, the arrow keys or the program): the
//     row of its code goes to Gevonden, the caret to the end; Daarna(false).
//   - A name box (Naam_Tonen) beside the field shows, after every change
//     and choice and after a refill, the whole name of the code that stands
//     in the field, from its first character; it is empty when no row has
//     that code (a shortened code, an empty field).
//   - Controleer: an empty text gives "<naam> moet worden geselecteerd!";
//     a selected item whose row has gone since the list was filled (or no
//     longer has its code) is let go, its text kept, so that the check
//     treats it as a form opened now would; a text whose item is not
//     selected is looked up exactly (Voor_Exact
//     may first refill the list) and its item selected when exactly one row
//     has it, also a row added since the list was filled (the list is read
//     again for it, the text kept); with an item selected Na_Selectie decides (true without it);
//     otherwise Ontbreekt runs (the offer to add the code; without it the
//     message "<naam> is onjuist!") and the check fails with the focus on
//     the field.
//
// The look-ahead reads the database on every change: nothing is cached, so
// a row added elsewhere is found at once, but its item is in the list only
// after the next Vernieuwen (or the check's exact search).
#pragma once

#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class Keuzelijst;
class Tekstvak;

// The key state that the look-ahead fields of one form share.
struct Vooruitzienstand {
    int Laatste_Toets = 0;
    bool Niet_Aanvullen = false;
};

class Vooruitzienveld : public QObject {
public:
    // The queries of one kind of code. Each takes the values of waarden()
    // for its first "?"s (the administration, a role); the list and the
    // look-ahead select the key as column 0 and the code as column 1.
    struct Bron {
        // All rows in list order.
        QString lijst;
        // The rows whose code begins with a text, in list order: its last
        // "?" is compared with LIKE ... ESCAPE '\'.
        QString vooruit;
        // The rows of exactly one code: its last "?" is the code.
        QString exact;
        std::function<QVariantList()> waarden;
        // The exact search compares a whole number (a text that is no whole
        // number finds nothing); otherwise the text without blanks around.
        bool numeriek = true;
    };

    Vooruitzienveld(Keuzelijst* veld, Vooruitzienstand& stand, const QString& naam, Bron bron);

    Keuzelijst* Veld() const { return veld_; }
    // The field's name in its messages ("Debiteur", "Grootboekrekening").
    QString Naam() const { return naam_; }

    // Refills the list (which empties the text).
    void Vernieuwen();
    // Refills the list and keeps the text as it stands, its item selected
    // when exactly one row has that code: after a record was added through
    // an offer the field stands as the user left it. No completion runs and
    // no hook (Leeg, Gevonden, Daarna ...): what typing a code brings along
    // (a name into a description, an account's VAT code) is not brought
    // again; only the name box shows the code's name. Throws DatabaseFout
    // (the text is kept then too).
    void Vernieuwen_Behouden();
    // The first row whose code begins with the text.
    std::optional<QSqlRecord> Vooruit_Zoeken(const QString& begin) const;
    bool Controleer();
    // The exact search of Controleer on its own: a selected item whose row
    // has gone is let go; when no item is selected, the text is looked up
    // exactly and its item selected when exactly one
    // row has it. True when an item is selected afterwards. A database that
    // cannot answer throws DatabaseFout.
    bool Exact_Selecteren();
    // True while Controleer refills the list and looks the text up again.
    bool Herlaadt() const { return herladen_; }

    // The box that shows the name of the code, read from column kolom of
    // the look-ahead's row.
    void Naam_Tonen(Tekstvak* naamvak, int kolom);
    // Puts a name into a name box, scrolled to its start: a name longer than
    // the box shows its beginning, not its end.
    static void Naam_Zetten(Tekstvak* naamvak, const QString& naam);

    // What the form adds; each may stay empty.
    std::function<void()> Leeg;
    std::function<void(const QSqlRecord&)> Gevonden;
    std::function<void()> Niet_Gevonden;
    std::function<void(bool wijziging)> Daarna;
    std::function<void()> Voor_Exact;
    std::function<bool()> Na_Selectie;
    std::function<void()> Ontbreekt;
    bool Alleen_Zonder_Selectie = true;
    // Only digits and Backspace reach the text; a free text field (a
    // description) lets every key through and only notes it.
    bool Alleen_Cijfers = true;

    // The LIKE pattern of the codes that begin with a text, with its
    // pattern characters escaped by "\".
    static QString Begint_Met(const QString& begin);

private:
    void wijziging();
    void keuze();
    std::optional<QSqlRecord> aanvullen(const QString& tekst);
    // The name box after a change: rij is the row the completion or choice
    // found, if any.
    void naamBijwerken(const std::optional<QSqlRecord>& rij);
    int index_van(int sleutel) const;
    // The keys of the rows that have this code (the exact query may stop
    // at two).
    QList<int> exacteSleutels(const QString& code) const;
    // Lets a selected item go whose row no longer has its code.
    void verlopenKeuzeLossen();
    // Reads the list again with the text kept and no item selected; nothing
    // of the field's own handling runs.
    void herlezen();
    QVariantList waarden(const QVariant& laatste) const;

    Keuzelijst* veld_;
    Vooruitzienstand& stand_;
    QString naam_;
    Bron bron_;
    int zelf_ = 0;
    bool herladen_ = false;
    Tekstvak* naamvak_ = nullptr;
    int naamkolom_ = 0;
};
