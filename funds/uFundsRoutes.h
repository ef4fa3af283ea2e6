#pragma once
// The init function of the funds folder: registers its data-access classes
// and the makers of the fund helpers that every route creates on first use
// (TBaseDBRoute::GetSaveDBFn, GetSaveDBFc, GetReadDBFn). Safe to call more
// than once.

void RegisterFundsRoutes();
