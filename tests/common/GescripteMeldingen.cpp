/*
 * Stands in for the program's message handler from construction to destruction. It logs every
 * message and answers from public queues that the test fills, each taken oldest first. Questions
 * that do not wait keep their callbacks until Beantwoorden answers them in order. Unscripted modal
 * forms are rejected at once.
 */
#include "common/GescripteMeldingen.h"

#include "core/Programma.h"

#include <gtest/gtest.h>

GescripteMeldingen::GescripteMeldingen()
{
    Melding::Installeren(this);
}

GescripteMeldingen::~GescripteMeldingen()
{
    Melding::Installeren(nullptr);
}

QStringList GescripteMeldingen::teksten() const
{
    QStringList lijst;
    for (const Melding::Bericht& bericht : berichten)
        lijst << bericht.tekst;
    return lijst;
}

Melding::Antwoord GescripteMeldingen::toon(const Melding::Bericht& bericht, QWidget*)
{
    berichten << bericht;
    // A scripted answer wins over the defaults below, whatever buttons the message has.
    if (!antwoorden.isEmpty())
        return antwoorden.takeFirst();
    // Without a script the answer is OK for a message with OK only, Annuleren where that button
    // exists, and otherwise Nee.
    switch (bericht.knoppen) {
    case Melding::Knoppen::OK: return Melding::Antwoord::OK;
    case Melding::Knoppen::OKAnnuleren: return Melding::Antwoord::Annuleren;
    case Melding::Knoppen::JaNee: return Melding::Antwoord::Nee;
    case Melding::Knoppen::JaNeeAnnuleren: return Melding::Antwoord::Annuleren;
    }
    return Melding::Antwoord::OK;
}

void GescripteMeldingen::mededelen(const Melding::Bericht& bericht, QWidget*)
{
    berichten << bericht;
    zonderWachten << bericht.tekst;
}

void GescripteMeldingen::vragen(const Melding::Bericht& bericht, QWidget*,
                                std::function<void(Melding::Antwoord)> daarna)
{
    berichten << bericht;
    zonderWachten << bericht.tekst;
    openVragen_ << std::move(daarna);
}

void GescripteMeldingen::Beantwoorden(Melding::Antwoord antwoord)
{
    if (openVragen_.isEmpty()) {
        ADD_FAILURE() << "no question is open";
        return;
    }
    openVragen_.takeFirst()(antwoord);
}

QString GescripteMeldingen::invoer(const QString& vraag, const QString& titel, const QString& standaard)
{
    invoerVragen << titel + QLatin1Char('|') + vraag + QLatin1Char('|') + standaard;
    // Gives an empty string once the scripted answers run out.
    return invoerAntwoorden.isEmpty() ? QString() : invoerAntwoorden.takeFirst();
}

QString GescripteMeldingen::bestandOpenen(const QString& titel, const QString& filter, const QString&)
{
    bestandTitels << titel;
    bestandFilters << filter;
    return bestandAntwoorden.isEmpty() ? QString() : bestandAntwoorden.takeFirst();
}

int GescripteMeldingen::modaal(QDialog* venster, QWidget*)
{
    modaleVensters << venster->objectName();
    if (modaleHandelingen.isEmpty()) {
        // A form that keeps coming back unscripted would hang the test.
        if (++ongescript_ > 10) {
            ADD_FAILURE() << "modal form shown again and again without a script: "
                          << venster->objectName().toStdString();
            Programma::Beeindigen();
        }
        // The form itself gets reject() as well, so that its own result matches the Rejected
        // returned.
        venster->reject();
        return QDialog::Rejected;
    }
    ongescript_ = 0;
    return modaleHandelingen.takeFirst()(venster);
}

bool GescripteMeldingen::printerInstellen(QWidget*)
{
    return printerAntwoord;
}
