#pragma once
// The member names that the stock document requests and every answer share
// between the editor objects, the routes, the request gateway and the tests,
// named once.

namespace reqkey {

// A stock document request {SR, SRE, SRF, SRFE, IsAudit}; the read answer of
// a document has the same four parts.
inline constexpr const char* SR = "SR";            // the header row
inline constexpr const char* SRE = "SRE";          // the lines
inline constexpr const char* SRF = "SRF";          // the fund header of its payment part
inline constexpr const char* SRFE = "SRFE";        // the fund entries of its payment part
inline constexpr const char* IsAudit = "IsAudit";  // 1: audit the document when it is saved
// The expense records of an assembly or disassembly document: one fund
// header per payee, its entries in the header's member "FnE".
inline constexpr const char* SRFS = "SRFS";
inline constexpr const char* FnE = "FnE";

// Members of the header: the date and the partner the document had as stored
// before this save ("" for a new one). The editor sends the date it loaded;
// the save records what it found stored.
inline constexpr const char* OldDate = "OldDate";
inline constexpr const char* OldCustID = "OldCustID";

// The envelope of an answer: false with the message when it failed.
inline constexpr const char* Result = "Result";
inline constexpr const char* ResultMess = "ResultMess";

}  // namespace reqkey
