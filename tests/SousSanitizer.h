// Whether the test program is built under AddressSanitizer or ThreadSanitizer, which slow the
// search down ten times and more: the few tests that work out the whole atlas leave it to the
// release build. GCC says so with its macros, clang with __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CALCIVORE_SOUS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CALCIVORE_SOUS_SANITIZER 1
#endif
#endif

#ifdef CALCIVORE_SOUS_SANITIZER
constexpr bool SousSanitizer = true;
#else
constexpr bool SousSanitizer = false;
#endif
