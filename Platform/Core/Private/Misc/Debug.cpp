/*
 * Reports assertion failures, which abort the process, and ensure failures, which are printed once
 * per file and line and let execution continue.
 */
#include "CoreTypes.h"
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

void FDebug::AssertFailed(const char* Expr, const char* File, int Line)
{
	fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expr, File, Line);
	fflush(stderr);
	abort();
}

namespace
{
	std::set<std::string>& ReportedEnsures()
	{
		static std::set<std::string> Reported;
		return Reported;
	}
	int32 EnsureFailureCount = 0;
}

bool FDebug::EnsureResult(bool bValue, const char* Expr, const char* File, int Line)
{
	if (bValue) { return true; }
	std::string Site = std::string(File) + ":" + std::to_string(Line);
	// insert tells whether the site is new, so each failing site is printed and counted once
	// however often it fails; the count is of distinct sites, not of failures.
	if (ReportedEnsures().insert(Site).second)
	{
		++EnsureFailureCount;
		fprintf(stderr, "Ensure condition failed: %s [%s:%d]\n", Expr, File, Line);
	}
	return false;
}

int32 FDebug::GetEnsureFailureCount() { return EnsureFailureCount; }
