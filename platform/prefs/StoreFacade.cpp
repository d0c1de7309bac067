/*
 * Forwards static preference calls to one store of the current PrefsDatabase, chosen at compile
 * time by the template argument. Each call looks the database up afresh and keeps no pointer, so
 * it follows whichever database is current at that moment. Reads go through Store() and fall back
 * silently; writes and deletes go through StoreForWrite(), which also logs the first loss.
 */
#include "platform/prefs/StoreFacade.h"

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsSupport.h"

namespace engine {

template <PrefsStoreKind Kind>
PrefStore* StoreFacade<Kind>::Store() {
    PrefsDatabase* db = PrefsDatabase::Current();
    if (!db) return nullptr;
    // Decided at compile time, so each instantiation contains the access to its own store alone.
    if constexpr (Kind == PrefsStoreKind::Secure) {
        return &db->Secure();
    } else {
        return &db->Plain();
    }
}

template <PrefsStoreKind Kind>
PrefStore* StoreFacade<Kind>::StoreForWrite(std::string_view key) {
    PrefStore* store = Store();
    // Each instantiation has its own flag, so a warning from the plain facade does not silence the
    // secure one. It is never cleared: opening and closing a database later brings no second
    // warning.
    static bool warned = false;
    if (!store && !warned) {
        warned = true;
        prefs_detail::Log(std::string(Kind == PrefsStoreKind::Secure ? "SecurePrefs" : "Prefs") +
                          ": no preference database is open; '" + std::string(key) +
                          "' and any later writes are not saved (said once)");
    }
    return store;
}

template <PrefsStoreKind Kind>
std::int32_t StoreFacade<Kind>::GetInt(std::string_view key, std::int32_t def) {
    PrefStore* store = Store();
    return store ? store->GetInt(key, def) : def;
}

template <PrefsStoreKind Kind>
void StoreFacade<Kind>::SetInt(std::string_view key, std::int32_t value) {
    if (PrefStore* store = StoreForWrite(key)) store->SetInt(key, value);
}

template <PrefsStoreKind Kind>
float StoreFacade<Kind>::GetFloat(std::string_view key, float def) {
    PrefStore* store = Store();
    return store ? store->GetFloat(key, def) : def;
}

template <PrefsStoreKind Kind>
void StoreFacade<Kind>::SetFloat(std::string_view key, float value) {
    if (PrefStore* store = StoreForWrite(key)) store->SetFloat(key, value);
}

template <PrefsStoreKind Kind>
std::string StoreFacade<Kind>::GetString(std::string_view key, std::string_view def) {
    PrefStore* store = Store();
    return store ? store->GetString(key, def) : std::string(def);
}

template <PrefsStoreKind Kind>
void StoreFacade<Kind>::SetString(std::string_view key, std::string_view value) {
    if (PrefStore* store = StoreForWrite(key)) store->SetString(key, value);
}

template <PrefsStoreKind Kind>
bool StoreFacade<Kind>::HasKey(std::string_view key) {
    // Without a database the test stops at the null pointer and the answer is false.
    PrefStore* store = Store();
    return store && store->HasKey(key);
}

template <PrefsStoreKind Kind>
void StoreFacade<Kind>::DeleteKey(std::string_view key) {
    if (PrefStore* store = StoreForWrite(key)) store->DeleteKey(key);
}

template <PrefsStoreKind Kind>
void StoreFacade<Kind>::DeleteAll() {
    // There is no single key here; "*" serves as the name shown in the warning and is not passed
    // to the store.
    if (PrefStore* store = StoreForWrite("*")) store->DeleteAll();
}

// The member bodies live in this file, so both kinds must be instantiated here for the header's
// extern declarations to link.
template class StoreFacade<PrefsStoreKind::Plain>;
template class StoreFacade<PrefsStoreKind::Secure>;

}  // namespace engine
