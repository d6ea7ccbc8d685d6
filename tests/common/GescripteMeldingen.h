// A message handler for tests: records every message, question, file choice
// and modal form, and answers from a script the test fills beforehand.
#pragma once

#include "platform/Melding.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class GescripteMeldingen final : public Melding::Afhandeling {
public:
    GescripteMeldingen();
    ~GescripteMeldingen() override;

    // Answers to the next questions, in order. Without a scripted answer a
    // message with only OK gets OK and any other question gets No / Cancel.
    QList<Melding::Antwoord> antwoorden;
    QStringList invoerAntwoorden;
    QStringList bestandAntwoorden;
    // What the next modal forms do: given the form, return its result code.
    // Without one, a modal form is closed with Rejected at once.
    QList<std::function<int(QDialog*)>> modaleHandelingen;
    bool printerAntwoord = false;

    QList<Melding::Bericht> berichten;
    // The texts of the messages among them that were shown without waiting
    // for their OK or answer (from a turn of work under way).
    QStringList zonderWachten;
    // Questions shown without waiting stay open, the work going on, until
    // the test answers the oldest of them here (as the user would, later).
    void Beantwoorden(Melding::Antwoord antwoord);
    qsizetype Open_Vragen() const { return openVragen_.size(); }
    QStringList modaleVensters;  // object names of the forms shown modally
    QStringList bestandTitels;
    // The input boxes asked, as "title|question|proposal".
    QStringList invoerVragen;
    QStringList bestandFilters;

    // The texts of the messages shown so far.
    QStringList teksten() const;

    Melding::Antwoord toon(const Melding::Bericht& bericht, QWidget* eigenaar) override;
    void mededelen(const Melding::Bericht& bericht, QWidget* eigenaar) override;
    void vragen(const Melding::Bericht& bericht, QWidget* eigenaar,
                std::function<void(Melding::Antwoord)> daarna) override;
    QString invoer(const QString& vraag, const QString& titel, const QString& standaard) override;
    QString bestandOpenen(const QString& titel, const QString& filter, const QString& bestandsnaam) override;
    int modaal(QDialog* venster, QWidget* eigenaar) override;
    bool printerInstellen(QWidget* eigenaar) override;

private:
    int ongescript_ = 0;
    QList<std::function<void(Melding::Antwoord)>> openVragen_;
};
