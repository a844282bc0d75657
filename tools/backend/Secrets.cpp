/*
 * Makes random texts and keeps the rows that tie a secret's hash to its kind, subject and expiry.
 * Issue stores the hash and returns the plain text; SubjectOf hashes what it is given and looks
 * for a live row of the same kind. A lookup does not use the secret up, so a code meant for one
 * use needs Withdraw as well.
 */
#include "backend/Secrets.h"

#include <array>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace backend {
namespace {

/// Without the characters that are taken for one another.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kIdLength = 12;

std::string RandomText(int length) {
    std::vector<unsigned char> bytes(length);
    if (RAND_bytes(bytes.data(), length) != 1) throw std::runtime_error("no source of randomness");
    std::string text;
    // The alphabet has 32 characters, which divides 256 evenly, so each is equally likely. Byte 70
    // gives 70 % 32 = 6, the character '8'.
    for (const unsigned char byte : bytes) text += kAlphabet[byte % kAlphabet.size()];
    return text;
}

std::int64_t SecondsNow() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace

std::string Issue(Database& db, const SecretKind& kind, std::string_view subject) {
    std::string secret = RandomText(kind.length);
    // Expired rows are cleared whenever a secret is issued. The `<=` is the exact opposite of the
    // `>` in SubjectOf, so no row that still counts is dropped.
    db.Change("DELETE FROM secrets WHERE expires <= ?", {SecondsNow()});
    db.Change("INSERT INTO secrets VALUES (?, ?, ?, ?)",
              {Hash(secret), kind.name, subject, SecondsNow() + kind.lifetime.count()});
    return secret;
}

std::string SubjectOf(Database& db, const SecretKind& kind, std::string_view secret) {
    const auto subject = db.Value("SELECT subject FROM secrets WHERE hash = ? AND kind = ? AND expires > ?",
                                  {Hash(secret), kind.name, SecondsNow()});
    if (!subject) throw Refusal(kind.refusal, kind.refusalText);
    return *subject;
}

void Withdraw(Database& db, std::string_view secret) {
    db.Change("DELETE FROM secrets WHERE hash = ?", {Hash(secret)});
}

std::string NewId() {
    return RandomText(kIdLength);
}

std::string Hash(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace backend
