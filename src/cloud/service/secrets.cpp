/*
 * Makes and checks the cloud's secrets with libsodium. Tokens are random and hashed without a
 * salt, so equal tokens give equal hashes and a hash can serve as a lookup key. Password hashes
 * are salted, so they have to be checked through IsPassword and not by comparing two hashes.
 */
#include "cloud/service/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace yumblet::cloud {
namespace {

using Bits = std::array<unsigned char, 32>;

void StartSodium() {
  // A static is set once even when several threads arrive together. sodium_init gives 1 if the
  // library was already started, so only a negative result is a failure.
  static const int result = sodium_init();
  if (result < 0) throw std::runtime_error("libsodium cannot start");
}

std::string ToHex(const Bits& bits) {
  // 32 bytes make 64 digits, and one more char holds the closing zero.
  std::array<char, sizeof(Bits) * 2 + 1> text;
  return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

}  // namespace

std::string NewToken() {
  StartSodium();
  Bits token;
  randombytes_buf(token.data(), token.size());
  return ToHex(token);
}

std::string HashToken(const std::string& token) {
  StartSodium();
  Bits hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return ToHex(hash);
}

std::string HashPassword(const std::string& password, PasswordCost cost) {
  StartSodium();
  const bool isStandard = cost == PasswordCost::Standard;
  const auto passes = isStandard ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE : crypto_pwhash_argon2id_OPSLIMIT_MIN;
  const auto memory = isStandard ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE : crypto_pwhash_argon2id_MEMLIMIT_MIN;
  std::array<char, crypto_pwhash_argon2id_STRBYTES> hash;
  if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), passes, memory) != 0) {
    throw std::runtime_error("Too little memory to hash a password");
  }
  return hash.data();
}

bool IsPassword(const std::string& password, const std::string& hash) {
  StartSodium();
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace yumblet::cloud
