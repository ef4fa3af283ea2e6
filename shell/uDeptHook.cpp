/*
 * Holds the installed dialog function and answers false when none is set.
 */
#include "shell/uDeptHook.h"

#include <utility>

#include "core/uHook.h"

namespace {
THook<bool()> gShowDeptEdit;
}  // namespace

void TDeptHook::Set(TShowFn fn) { gShowDeptEdit.Set(std::move(fn)); }

bool TDeptHook::ShowDeptEdit() { return gShowDeptEdit.CallOr(false); }
