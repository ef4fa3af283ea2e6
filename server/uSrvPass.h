#pragma once
// The users' passwords on the server. They are kept only as salted, slow
// one-way hashes (core/uPassHash) in the server's own table srv_pass, one
// row per user: the logon password the user set and the initial one the
// user list gave him. No answer carries them: the users' logon rows
// (b_userbook, which the synchronisation and the user saves answer) hold
// no password at all, only in au_LoginPass the mark cSrvPassSet once the
// user has set his own (the home page's hint asks the others to set one);
// au_InitPass is always empty.
//
// A password reaches the server as the logon exchange carries it (the
// program's cipher of what was typed, in transit only); it is hashed before
// it is stored and checked against the hash. A request's identity carries
// the same form of the password its user typed, so that nothing a client
// can read from the server stands for a password.

#include <cstdint>
#include <string>

#include "core/uPassHash.h"

class TSrvStore;

// The mark of a logon row whose user has set his own password.
inline constexpr const char* cSrvPassSet = cPassSetMark;

// Makes the table of the hashes and turns every password still kept in the
// users' logon rows (the reversible form of earlier versions) into hashes,
// leaving the rows with the mark alone, stamped for the synchronisation so
// that the clients' copies lose the passwords too. Run when the server
// opens its store.
void SrvPreparePasswords(TSrvStore& store);

// Inside the caller's write: stores the hash of the user's logon password
// (an empty one: none set, the initial one serves) or of the initial one.
// The mark of the logon row is the caller's (SrvLoginMark).
void SrvStoreLoginPass(TSrvStore& store, int64_t accID, const std::string& userID, const std::string& pass);
void SrvStoreInitPass(TSrvStore& store, int64_t accID, const std::string& userID, const std::string& pass);
// The value of au_LoginPass for a logon password as stored above.
inline const char* SrvLoginMark(const std::string& pass) { return pass.empty() ? "" : cSrvPassSet; }
// Whether the user has an initial password stored.
bool SrvHasInitPass(TSrvStore& store, int64_t accID, const std::string& userID);

// Whether a password as carried matches the user's: his logon password once
// set, else the initial one. Checks of an identity, which come with every
// request, are remembered for the hashes they were made against.
bool SrvPassMatches(TSrvStore& store, int64_t accID, const std::string& userID, const std::string& pass,
                    bool* initial = nullptr);
