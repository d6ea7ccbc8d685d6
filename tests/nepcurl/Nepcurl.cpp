// A libcurl.so.4 for the tests of the program's own loader. A test runs its
// program again with this folder first in LD_LIBRARY_PATH; every call then
// goes to the real libcurl, except what TALLO_NEPCURL asks otherwise:
//   versie=<number>  curl_version_info reports that version (0x071f00 is 7.31.0)
//   geenhandvat      curl_easy_init gives no handle
//   weiger=<number>  curl_easy_setopt refuses the option of that number
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Functie>
Functie echte(const char* naam)
{
    static void* const echt = dlopen(TALLO_ECHTE_CURL, RTLD_NOW | RTLD_LOCAL);
    return echt ? reinterpret_cast<Functie>(dlsym(echt, naam)) : nullptr;
}

// The number after "sleutel=" in TALLO_NEPCURL; -1 without one.
long getal(const char* sleutel)
{
    const char* gedrag = std::getenv("TALLO_NEPCURL");
    const char* waar = gedrag ? std::strstr(gedrag, sleutel) : nullptr;
    return waar ? std::strtol(waar + std::strlen(sleutel), nullptr, 0) : -1;
}

}  // namespace

extern "C" {

curl_version_info_data* curl_version_info(CURLversion soort)
{
    static curl_version_info_data kopie;
    kopie = *echte<curl_version_info_data* (*)(CURLversion)>("curl_version_info")(soort);
    if (const long versie = getal("versie="); versie >= 0)
        kopie.version_num = static_cast<unsigned>(versie);
    return &kopie;
}

CURLcode curl_global_init(long vlaggen)
{
    return echte<CURLcode (*)(long)>("curl_global_init")(vlaggen);
}

CURL* curl_easy_init()
{
    const char* gedrag = std::getenv("TALLO_NEPCURL");
    if (gedrag && std::strstr(gedrag, "geenhandvat"))
        return nullptr;
    return echte<CURL* (*)()>("curl_easy_init")();
}

void curl_easy_cleanup(CURL* curl)
{
    echte<void (*)(CURL*)>("curl_easy_cleanup")(curl);
}

void curl_easy_reset(CURL* curl)
{
    echte<void (*)(CURL*)>("curl_easy_reset")(curl);
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption optie, ...)
{
    if (getal("weiger=") == optie)
        return CURLE_UNKNOWN_OPTION;
    const auto f = echte<CURLcode (*)(CURL*, CURLoption, ...)>("curl_easy_setopt");
    std::va_list waarden;
    va_start(waarden, optie);
    CURLcode uitkomst;
    switch (optie / 10000 * 10000) {
    case CURLOPTTYPE_LONG:
        uitkomst = f(curl, optie, va_arg(waarden, long));
        break;
    case CURLOPTTYPE_FUNCTIONPOINT:
        uitkomst = f(curl, optie, va_arg(waarden, void (*)()));
        break;
    case CURLOPTTYPE_OFF_T:
        uitkomst = f(curl, optie, va_arg(waarden, curl_off_t));
        break;
    default:
        uitkomst = f(curl, optie, va_arg(waarden, void*));
        break;
    }
    va_end(waarden);
    return uitkomst;
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    std::va_list waarden;
    va_start(waarden, info);
    const CURLcode uitkomst = echte<CURLcode (*)(CURL*, CURLINFO, ...)>("curl_easy_getinfo")(
        curl, info, va_arg(waarden, void*));
    va_end(waarden);
    return uitkomst;
}

CURLcode curl_easy_perform(CURL* curl)
{
    return echte<CURLcode (*)(CURL*)>("curl_easy_perform")(curl);
}

CURLcode curl_easy_pause(CURL* curl, int bitmask)
{
    return echte<CURLcode (*)(CURL*, int)>("curl_easy_pause")(curl, bitmask);
}

const char* curl_easy_strerror(CURLcode code)
{
    return echte<const char* (*)(CURLcode)>("curl_easy_strerror")(code);
}

curl_slist* curl_slist_append(curl_slist* lijst, const char* tekst)
{
    return echte<curl_slist* (*)(curl_slist*, const char*)>("curl_slist_append")(lijst, tekst);
}

void curl_slist_free_all(curl_slist* lijst)
{
    echte<void (*)(curl_slist*)>("curl_slist_free_all")(lijst);
}

}  // extern "C"
