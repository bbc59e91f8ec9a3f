#pragma once
// The check of a receipt of the local app store: the purchase data must carry the store's
// signature under its public key (the server holds no other key), and name a product and a
// transaction.
#include <string>

#include "devserver/HttpApi.h"

namespace Devserver {

// A verifier for HttpApi::SetReceiptVerifier; empty when the key file holds no public key.
ReceiptVerifier StoreReceiptVerifier(const std::string& publicKeyPemPath);

}  // namespace Devserver
