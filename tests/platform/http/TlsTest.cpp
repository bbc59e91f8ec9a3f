// Secure addresses: the server's certificate is checked against the system's trust store.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "platform/http/Client.h"
#include "platform/http/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// A self-signed certificate for 127.0.0.1, made in memory.
struct SelfSigned {
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // X.509 numbers its versions from zero, so 2 stands for v3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from now for an hour, so that the dates give the client no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // The issuer is the subject itself, which makes the certificate self-signed. Signing comes
        // last because the signature covers the fields set before it.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

TEST(HttpTls, UntrustedCertificateIsRefused) {
    SelfSigned identity;
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    bool reached = false;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        reached = true;
        res.set_content("secret", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });

    Http::Client client;
    Http::Request req;
    req.url = "https://127.0.0.1:" + std::to_string(port) + "/";
    req.timeout = 5s;
    auto t = client.Start(req);
    const bool done = TestSupport::PollUntil([&] { return t->IsDone(); }, [&] { client.Poll(); });
    // Stop and join come before the assertions: a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable terminates the process. The join also makes it
    // sound to read the handler's flag here.
    server.stop();
    thread.join();

    ASSERT_TRUE(done);
    EXPECT_FALSE(t->GetResponse().HasResponse());
    // The error has to name the certificate, so a time-out or a refused connection does not count
    // as the expected refusal.
    EXPECT_NE(t->GetResponse().error.find("certificate"), std::string::npos) << t->GetResponse().error;
    EXPECT_FALSE(reached);
}

}  // namespace
