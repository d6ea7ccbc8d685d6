// The entry points of libcurl that the program calls, loaded with the
// library on the first call instead of at the program's start. libcurl
// brings its TLS, Kerberos, LDAP and SSH libraries along, and loading and
// initialising those took a good part of the time before the first window
// showed, while most sessions send no mail and upload nothing.
//
// Each entry point looks its libcurl function up once. A function of libcurl
// that the program starts to use gets its entry point here; without it the
// link fails on the missing name.
//
// The version is checked once, when the library is loaded: with a libcurl
// older than the options the program sets, those options would be refused
// and the stall rule and Afbreken would be lost without a word.
#include "platform/Curlbibliotheek.h"

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>

namespace {

// The name under which the system keeps libcurl's ABI; it has been the same
// since libcurl 7.16.
constexpr const char* bibliotheekNaam = "libcurl.so.4";

struct Geladen {
    void* handvat = nullptr;
    QString fout;
    QByteArray foutUtf8;  // for curl_easy_strerror, which hands out a C string
};

const Geladen& geladen()
{
    static const Geladen g = [] {
        Geladen uit;
        void* handvat = dlopen(bibliotheekNaam, RTLD_NOW | RTLD_LOCAL);
        if (!handvat) {
            uit.fout = QStringLiteral("De bibliotheek libcurl (%1) is op deze computer niet gevonden; zonder deze "
                                      "bibliotheek kunnen geen bestanden en geen e-mail worden verstuurd of "
                                      "opgehaald.")
                           .arg(QString::fromLatin1(bibliotheekNaam));
        } else {
            using Versiefunctie = curl_version_info_data* (*)(CURLversion);
            const auto versie = reinterpret_cast<Versiefunctie>(dlsym(handvat, "curl_version_info"));
            const curl_version_info_data* info = versie ? versie(CURLVERSION_NOW) : nullptr;
            uit.fout = Curlbibliotheek::Versie_Reden(info ? info->version_num : 0);
            if (uit.fout.isEmpty())
                uit.handvat = handvat;
            else
                dlclose(handvat);
        }
        uit.foutUtf8 = uit.fout.toUtf8();
        return uit;
    }();
    return g;
}

void* bibliotheek()
{
    return geladen().handvat;
}

template <typename Functie>
Functie zoeken(const char* naam)
{
    void* handvat = bibliotheek();
    return handvat ? reinterpret_cast<Functie>(dlsym(handvat, naam)) : nullptr;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long vlaggen)
{
    static const auto f = zoeken<CURLcode (*)(long)>("curl_global_init");
    return f ? f(vlaggen) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init()
{
    static const auto f = zoeken<CURL* (*)()>("curl_easy_init");
    return f ? f() : nullptr;
}

void curl_easy_cleanup(CURL* curl)
{
    static const auto f = zoeken<void (*)(CURL*)>("curl_easy_cleanup");
    if (f)
        f(curl);
}

void curl_easy_reset(CURL* curl)
{
    static const auto f = zoeken<void (*)(CURL*)>("curl_easy_reset");
    if (f)
        f(curl);
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption optie, ...)
{
    static const auto f = zoeken<CURLcode (*)(CURL*, CURLoption, ...)>("curl_easy_setopt");
    if (!f)
        return CURLE_FAILED_INIT;
    // An option takes one value, whose type its number tells: below 10000 a
    // long, then an object pointer, a function pointer, a curl_off_t and
    // from 40000 a blob pointer, as libcurl itself reads it.
    std::va_list waarden;
    va_start(waarden, optie);
    CURLcode uitkomst;
    if (optie < CURLOPTTYPE_OBJECTPOINT)
        uitkomst = f(curl, optie, va_arg(waarden, long));
    else if (optie < CURLOPTTYPE_FUNCTIONPOINT)
        uitkomst = f(curl, optie, va_arg(waarden, void*));
    else if (optie < CURLOPTTYPE_OFF_T)
        uitkomst = f(curl, optie, va_arg(waarden, void (*)()));
    else if (optie < CURLOPTTYPE_BLOB)
        uitkomst = f(curl, optie, va_arg(waarden, curl_off_t));
    else
        uitkomst = f(curl, optie, va_arg(waarden, void*));
    va_end(waarden);
    return uitkomst;
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    static const auto f = zoeken<CURLcode (*)(CURL*, CURLINFO, ...)>("curl_easy_getinfo");
    if (!f)
        return CURLE_FAILED_INIT;
    // Every kind of information is written through a pointer.
    std::va_list waarden;
    va_start(waarden, info);
    const CURLcode uitkomst = f(curl, info, va_arg(waarden, void*));
    va_end(waarden);
    return uitkomst;
}

CURLcode curl_easy_perform(CURL* curl)
{
    static const auto f = zoeken<CURLcode (*)(CURL*)>("curl_easy_perform");
    return f ? f(curl) : CURLE_FAILED_INIT;
}

CURLcode curl_easy_pause(CURL* curl, int bitmask)
{
    static const auto f = zoeken<CURLcode (*)(CURL*, int)>("curl_easy_pause");
    return f ? f(curl, bitmask) : CURLE_FAILED_INIT;
}

const char* curl_easy_strerror(CURLcode code)
{
    static const auto f = zoeken<const char* (*)(CURLcode)>("curl_easy_strerror");
    return f ? f(code) : geladen().foutUtf8.constData();
}

curl_slist* curl_slist_append(curl_slist* lijst, const char* tekst)
{
    static const auto f = zoeken<curl_slist* (*)(curl_slist*, const char*)>("curl_slist_append");
    return f ? f(lijst, tekst) : nullptr;
}

void curl_slist_free_all(curl_slist* lijst)
{
    static const auto f = zoeken<void (*)(curl_slist*)>("curl_slist_free_all");
    if (f)
        f(lijst);
}

}  // extern "C"

namespace Curlbibliotheek {

QString Versietekst(unsigned versie)
{
    return QStringLiteral("%1.%2.%3").arg(versie >> 16).arg((versie >> 8) & 0xff).arg(versie & 0xff);
}

QString Versie_Reden(unsigned versie)
{
    if (versie >= Minste_Versie)
        return QString();
    return QStringLiteral("De bibliotheek libcurl op deze computer (versie %1) is te oud; versie %2 of nieuwer is "
                          "nodig om bestanden en e-mail veilig te versturen en op te halen.")
        .arg(versie ? Versietekst(versie) : QStringLiteral("onbekend"), Versietekst(Minste_Versie));
}

QString Fout()
{
    return geladen().fout;
}

}  // namespace Curlbibliotheek
