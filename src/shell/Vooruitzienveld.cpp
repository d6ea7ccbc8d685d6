/*
 * Type-ahead for a combo box filled from a query: each typed change looks up the first row whose
 * code starts with the text (bron_.vooruit), selects its item and selects text from the end of
 * what was typed. The key handlers write the last key and a no-completion mark into the shared
 * Vooruitzienstand, which wijziging and keuze read and then reset. zelf_ counts the object's own
 * writes to the box so the Change and Click they raise are ignored. Controleer is the confirm
 * step: it drops a choice whose row has gone, selects by exact code and otherwise gives a field
 * message; an optional name box shows a column of the matched row.
 */
#include "shell/Vooruitzienveld.h"
#include "shell/Omschrijvingenlijst.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Database.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"

#include <QSqlQuery>

Vooruitzienveld::Vooruitzienveld(Keuzelijst* veld, Vooruitzienstand& stand, const QString& naam, Bron bron)
    : QObject(veld), veld_(veld), stand_(stand), naam_(naam), bron_(std::move(bron))
{
    connect(veld_, &Keuzelijst::KeyPress, this, [this](int& KeyAscii) {
        // Only values in the 16-bit range reach the digit filter; any other key becomes 0.
        if (Alleen_Cijfers)
            KeyAscii = KeyAscii > 0 && KeyAscii <= 0x7FFF ? Utility::Alleen_Cijfers(short(KeyAscii)) : 0;
        // The key is recorded even when filtered to 0.
        stand_.Laatste_Toets = KeyAscii;
    });
    connect(veld_, &Keuzelijst::KeyDown, this, [this](int& KeyCode, int Shift) {
        // Delete, or Ctrl while the last typed key was Backspace, stops completion at the next
        // change, so deleting text does not fill it again.
        if (Toets::Is_Toets(KeyCode, Shift, Toets::Delete))
            stand_.Niet_Aanvullen = true;
        else if (Shift == Toets::MetCtrl && stand_.Laatste_Toets == Toets::Backspace)
            stand_.Niet_Aanvullen = true;
    });
    connect(veld_, &Keuzelijst::Change, this, &Vooruitzienveld::wijziging);
    connect(veld_, &Keuzelijst::Click, this, &Vooruitzienveld::keuze);
}

QString Vooruitzienveld::Begint_Met(const QString& begin)
{
    QString patroon;
    for (const QChar teken : begin) {
        // Wildcards become literal: "10%" gives the pattern "10\%%", "a_b" gives "a\_b%".
        if (teken == u'\\' || teken == u'%' || teken == u'_')
            patroon += u'\\';
        patroon += teken;
    }
    return patroon + u'%';
}

QVariantList Vooruitzienveld::waarden(const QVariant& laatste) const
{
    // The source's own values come first and the pattern or code last, so it fills the query's
    // last placeholder.
    QVariantList lijst = bron_.waarden ? bron_.waarden() : QVariantList();
    if (laatste.isValid())
        lijst.append(laatste);
    return lijst;
}

void Vooruitzienveld::Vernieuwen()
{
    // Read as the list is shown: a list of fifty thousand relations would
    // otherwise be read and measured whole at every refresh.
    Omschrijvingenlijst::Vullen_Zoekvraag(veld_, bron_.lijst, waarden({}));
    // The name box follows the text, looked up afresh.
    naamBijwerken(std::nullopt);
}

void Vooruitzienveld::herlezen()
{
    const QString tekst = veld_->Tekst();
    const int start = veld_->SelStart();
    const int lengte = veld_->SelLength();
    // Refilling rewrites text and selection: they are saved, restored afterwards even when the
    // fill throws, and zelf_ is raised meanwhile so the fill's own change events are ignored.
    ++zelf_;
    const auto terug = [&] {
        veld_->Zet_Tekst(tekst);
        veld_->Zet_SelStart(start);
        veld_->Zet_SelLength(lengte);
        --zelf_;
    };
    try {
        Omschrijvingenlijst::Vullen_Zoekvraag(veld_, bron_.lijst, waarden({}));
    } catch (...) {
        terug();
        throw;
    }
    terug();
}

void Vooruitzienveld::Vernieuwen_Behouden()
{
    herlezen();
    const QString tekst = veld_->Tekst().trimmed();
    // Only a trimmed text with exactly one exact row selects that row's item; none or several
    // leave the choice as it is.
    if (!tekst.isEmpty()) {
        const QList<int> sleutels = exacteSleutels(tekst);
        if (sleutels.size() == 1) {
            if (const int index = index_van(sleutels.first()); index >= 0) {
                ++zelf_;
                veld_->Zet_ListIndex(index);
                --zelf_;
            }
        }
    }
    naamBijwerken(std::nullopt);
}

void Vooruitzienveld::Naam_Tonen(Tekstvak* naamvak, int kolom)
{
    naamvak_ = naamvak;
    naamkolom_ = kolom;
}

void Vooruitzienveld::Naam_Zetten(Tekstvak* naamvak, const QString& naam)
{
    naamvak->setText(naam);
    naamvak->setCursorPosition(0);
}

void Vooruitzienveld::naamBijwerken(const std::optional<QSqlRecord>& rij)
{
    if (!naamvak_)
        return;
    const QString code = veld_->Tekst();
    std::optional<QSqlRecord> eigen;
    // An empty code empties the name box.
    if (!code.isEmpty()) {
        eigen = rij;
        // A shortened or pasted code, or one the completion skipped: the
        // lowest code that begins with the text is the text itself when
        // that code exists.
        if (!eigen || eigen->value(1).toString() != code) {
            try {
                eigen = Vooruit_Zoeken(code);
            } catch (const DatabaseFout&) {
                eigen.reset();
            }
        }
        // Column 1 holds the code: typing "10" where only 100 and 1000 exist finds row 100, which
        // is not "10", so the name box is emptied.
        if (eigen && eigen->value(1).toString() != code)
            eigen.reset();
    }
    Naam_Zetten(naamvak_, eigen ? eigen->value(naamkolom_).toString() : QString());
}

std::optional<QSqlRecord> Vooruitzienveld::Vooruit_Zoeken(const QString& begin) const
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(bron_.vooruit, waarden(Begint_Met(begin)));
    if (!query.next())
        return std::nullopt;
    return query.record();
}

int Vooruitzienveld::index_van(int sleutel) const
{
    // A list fed on demand reads on until the row's item is there.
    if (Omschrijvingenlijst* lijst = Omschrijvingenlijst::Van(veld_))
        return lijst->Index_Van(sleutel);
    // An ordinary list is searched by item data.
    return Utility::Zoek_Index_ItemData(veld_, sleutel);
}

std::optional<QSqlRecord> Vooruitzienveld::aanvullen(const QString& tekst)
{
    std::optional<QSqlRecord> rij;
    try {
        rij = Vooruit_Zoeken(tekst);
    } catch (const DatabaseFout&) {
        // A database that cannot answer completes nothing; the check says
        // more when the user confirms the field.
        return std::nullopt;
    }
    // No row with this prefix: only the Niet_Gevonden callback runs; nothing is selected.
    if (!rij) {
        if (Niet_Gevonden)
            Niet_Gevonden();
        return std::nullopt;
    }
    // Column 0 holds the row's key, which the items carry as data.
    const int index = index_van(rij->value(0).toInt());
    if (index >= 0) {
        // Selecting writes the item's text; the change and choice that this
        // raises are this completion's own.
        ++zelf_;
        veld_->Zet_ListIndex(index);
        --zelf_;
    }
    // The selection starts after the typed characters, so typing on replaces the completed rest.
    veld_->Zet_SelStart(int(tekst.size()));
    veld_->Zet_SelLength(int(rij->value(1).toString().size()) - 1);
    if (Gevonden)
        Gevonden(*rij);
    return rij;
}

void Vooruitzienveld::wijziging()
{
    if (zelf_ > 0)
        return;
    const QString tekst = veld_->Tekst();
    std::optional<QSqlRecord> rij;
    if (tekst.isEmpty()) {
        if (Leeg)
            Leeg();
    } else if ((!Alleen_Zonder_Selectie || veld_->ListIndex() < 0) && stand_.Laatste_Toets != Toets::Backspace &&
               !stand_.Niet_Aanvullen) {
        rij = aanvullen(tekst);
    }
    naamBijwerken(rij);
    // Daarna learns whether the change came from typing (true) or a choice (false).
    if (Daarna)
        Daarna(true);
    // The key marks hold for one change only.
    stand_.Laatste_Toets = 0;
    stand_.Niet_Aanvullen = false;
}

void Vooruitzienveld::keuze()
{
    if (zelf_ > 0)
        return;
    const QString tekst = veld_->Tekst();
    std::optional<QSqlRecord> rij;
    if (tekst.isEmpty()) {
        if (Leeg)
            Leeg();
    } else if (stand_.Laatste_Toets != Toets::Backspace && !stand_.Niet_Aanvullen) {
        try {
            // A chosen item is already selected; only the selection start moves and the callbacks
            // run.
            if ((rij = Vooruit_Zoeken(tekst))) {
                veld_->Zet_SelStart(int(tekst.size()));
                if (Gevonden)
                    Gevonden(*rij);
            } else if (Niet_Gevonden) {
                Niet_Gevonden();
            }
        } catch (const DatabaseFout&) {
            // As in the completion: the check says more when the user
            // confirms the field.
        }
    }
    naamBijwerken(rij);
    if (Daarna)
        Daarna(false);
    stand_.Laatste_Toets = 0;
    stand_.Niet_Aanvullen = false;
}

QList<int> Vooruitzienveld::exacteSleutels(const QString& tekst) const
{
    QVariant code;
    if (bron_.numeriek) {
        bool getal = false;
        const qlonglong nummer = tekst.toLongLong(&getal);
        // For a numeric source, text such as "12a" gives no code and so no exact row.
        if (getal)
            code = nummer;
    } else {
        code = tekst;
    }
    QList<int> sleutels;
    if (!code.isValid())
        return sleutels;
    QSqlQuery query = Init::Database_Administratie.uitvoeren(bron_.exact, waarden(code));
    while (query.next())
        sleutels << query.value(0).toInt();
    return sleutels;
}

void Vooruitzienveld::verlopenKeuzeLossen()
{
    // The list was filled when the form opened: a row deleted since must
    // not pass because its item is still there.
    const int index = veld_->ListIndex();
    if (index < 0)
        return;
    // A selected item whose key is no longer among the exact rows for its text loses its place:
    // the text is written back over itself, and the ListIndex tests that follow decide.
    if (!exacteSleutels(veld_->List(index).trimmed()).contains(veld_->ItemData(index)))
        veld_->Zet_Tekst(veld_->Tekst());
}

bool Vooruitzienveld::Exact_Selecteren()
{
    verlopenKeuzeLossen();
    if (veld_->ListIndex() >= 0)
        return true;
    // A code shared by two rows selects nothing and the result is false.
    const QList<int> sleutels = exacteSleutels(veld_->Tekst().trimmed());
    if (sleutels.size() == 1) {
        int index = index_van(sleutels.first());
        // A row added since the list was filled: what exists now counts.
        if (index < 0) {
            herlezen();
            index = index_van(sleutels.first());
        }
        if (index >= 0)
            veld_->Zet_ListIndex(index);
    }
    return veld_->ListIndex() >= 0;
}

bool Vooruitzienveld::Controleer()
{
    if (veld_->Tekst().isEmpty())
        return Algemeen::Veldmelding(veld_, naam_ + Teksten::Tekst_Moet_Worden_Geselecteerd);
    try {
        verlopenKeuzeLossen();
        if (veld_->ListIndex() < 0) {
            if (Voor_Exact) {
                // herladen_ is set only while Voor_Exact and the exact selection run, and cleared
                // on both the normal and the failing path.
                herladen_ = true;
                Voor_Exact();
            }
            Exact_Selecteren();
            herladen_ = false;
        }
    } catch (const DatabaseFout& fout) {
        herladen_ = false;
        return Algemeen::Veldmelding(veld_, fout.melding());
    }
    if (veld_->ListIndex() >= 0)
        return Na_Selectie ? Na_Selectie() : true;
    if (Ontbreekt) {
        // Ontbreekt handles a missing row itself; the focus goes back to the box and the check
        // fails.
        Ontbreekt();
        veld_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return Algemeen::Veldmelding(veld_, naam_ + Teksten::Tekst_Is_Onjuist);
}
