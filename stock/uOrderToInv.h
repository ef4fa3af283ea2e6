#pragma once
// Conversion of a purchase or sale order into the document that delivers the
// rest of it. The input is the read answer of an order with what was already
// made from it ("InvDBRead"."ExReadSwt": SR, SRE, SRF, SRFE, PurE, PurF);
// the answer is changed in place into a prepared document of the target type:
// only what audited deliveries left open is carried over, and money paid on
// the order becomes a deposit applied to the new document.
//
// The prepared document is new throughout: no ids of the order, no stored
// date, no audit flags and no line time keys, so that its save stamps and
// posts it as a document of its own.

#include "core/uSuperObject.h"

// 101 -> 102, 201 -> 202, 111 -> 103; any other type -> 0.
int PurToInvType(int zTypeID);

// False when the order is completed (sr_IsEnd 2) or no line remains open.
bool OrderToInv(ISuperObject& pData);
