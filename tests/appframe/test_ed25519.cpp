/*
 * Checks the Ed25519 code and its SHA-512 hash against Qt's hash, fixed vectors and OpenSSL, and
 * then checks the Base64 layer built on top. Small helpers convert between QByteArray and raw
 * pointers and wrap the C-style keypair, sign and verify calls, so each test compares hex strings
 * that print readably when they differ. OpenSsl wraps the same three operations through the EVP
 * interface, which lets random keys and messages be cross-checked. Malformed input is built by
 * hand: S with L added, flipped bits, a public key with no point, and Base64 text cut short.
 * errorText turns a thrown Error into its text, so the expected refusals can be compared as
 * strings.
 */
#include "appframe/Ed25519.h"
#include "appframe/Ed25519Signature.h"
#include "appframe/Sha512.h"
#include "foundation/Error.h"
#include "support/main/TestMain.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>

namespace {

// Reinterprets the array's bytes as unsigned for the C API. The pointer stays valid only while the
// array lives and is not modified.
const unsigned char* u(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }

// Copies n bytes from a raw buffer into a new QByteArray, such as the fixed-size outputs of the
// library calls.
QByteArray b(const unsigned char* p, int n) { return QByteArray(reinterpret_cast<const char*>(p), n); }

QByteArray randomBytes(int n)
{
    // Qt::Uninitialized skips zero-filling, because the loop below writes every byte.
    QByteArray a(n, Qt::Uninitialized);
    // bounded(256) yields 0..255, one full byte per position. Runs differ, so a failing row may
    // not repeat with the same data.
    for (int i = 0; i < n; ++i)
        a[i] = char(QRandomGenerator::global()->bounded(256));
    return a;
}

// The group order L, little-endian.
QByteArray orderL()
{
    return QByteArray::fromHex("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
}

// Little-endian addition of two 32-byte numbers (carry out of the top byte dropped).
QByteArray add32(const QByteArray& x, const QByteArray& y)
{
    QByteArray r(32, 0);
    int carry = 0;
    for (int i = 0; i < 32; ++i) {
        // Each byte sum is at most 255 + 255 + 1 = 511, so carry is always 0 or 1. For example,
        // 0xff + 0x01 stores 0x00 and carries 1 into the next byte.
        const int s = quint8(x[i]) + quint8(y[i]) + carry;
        r[i] = char(s & 0xff);
        carry = s >> 8;
    }
    return r;
}

// Reference side of the comparisons, using OpenSSL's EVP interface. Each call builds a key from 32
// raw bytes, runs one operation and frees its context and key before returning.
struct OpenSsl
{
    static QByteArray publicKey(const QByteArray& seed)
    {
        // OpenSSL takes the 32-byte seed as the raw private key and derives the public key from
        // it.
        EVP_PKEY* k = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, u(seed), 32);
        QByteArray out(32, 0);
        size_t len = 32;
        // len goes in as the buffer size. An Ed25519 public key fills all 32 bytes.
        EVP_PKEY_get_raw_public_key(k, reinterpret_cast<unsigned char*>(out.data()), &len);
        EVP_PKEY_free(k);
        return out;
    }
    static QByteArray sign(const QByteArray& seed, const QByteArray& msg)
    {
        EVP_PKEY* k = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, u(seed), 32);
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        // A null digest is required for Ed25519, which hashes internally and is used only through
        // the one-shot EVP_DigestSign below.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, k);
        QByteArray out(64, 0);
        size_t len = 64;
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(out.data()), &len, u(msg), size_t(msg.size()));
        EVP_MD_CTX_free(ctx);
        EVP_PKEY_free(k);
        return out;
    }
    static bool verify(const QByteArray& pub, const QByteArray& msg, const QByteArray& sig)
    {
        EVP_PKEY* k = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, u(pub), 32);
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, k);
        // The signature length is fixed at 64. Only a return of 1 means valid; 0 and negative
        // values are failure or error.
        const int ok = EVP_DigestVerify(ctx, u(sig), 64, u(msg), size_t(msg.size()));
        EVP_MD_CTX_free(ctx);
        EVP_PKEY_free(k);
        return ok == 1;
    }
};

// Key material as ed25519_create_keypair writes it: pub is 32 bytes and priv is 64 bytes.
struct RawKeyPair
{
    QByteArray pub, priv;
};

RawKeyPair keysFromSeed(const QByteArray& seed)
{
    // The private buffer is 64 bytes, the form that ed25519_sign takes together with the matching
    // public key.
    unsigned char pub[32], priv[64];
    ed25519_create_keypair(pub, priv, u(seed));
    return {b(pub, 32), b(priv, 64)};
}

QByteArray signRaw(const QByteArray& msg, const RawKeyPair& k)
{
    unsigned char sig[64];
    // A nonzero return, as for the mismatched key in foreignPublicKeyIsRefused, yields an empty
    // array. A later hex comparison then fails instead of reading an unset buffer.
    if (ed25519_sign(sig, u(msg), size_t(msg.size()), u(k.pub), u(k.priv)) != 0)
        return {};
    return b(sig, 64);
}

bool verifyRaw(const QByteArray& sig, const QByteArray& msg, const QByteArray& pub)
{
    // No lengths are passed for sig and pub, so the arrays must hold 64 and 32 bytes. Only a
    // return of 1 counts as acceptance.
    return ed25519_verify(u(sig), u(msg), size_t(msg.size()), u(pub)) == 1;
}

// Runs f and returns the text of the Error it throws, or an empty string when f returns normally.
// Exceptions of other types pass through to the test framework.
QString errorText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.toString();
    }
    return QString();
}

} // namespace

class TestEd25519 : public QObject
{
    Q_OBJECT
private slots:
    void sha512MatchesQt_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("chunk");
        // Lengths around the padding boundary (112) and the block size (128), fed whole and in
        // pieces that straddle the buffer.
        for (int length : {0, 1, 3, 111, 112, 113, 127, 128, 129, 255, 256, 1000})
            for (int chunk : {0, 1, 7, 128, 200}) // 0 = one call
                QTest::addRow("%d bytes, chunks of %d", length, chunk) << length << chunk;
    }
    void sha512MatchesQt()
    {
        QFETCH(int, length);
        QFETCH(int, chunk);
        const QByteArray data = randomBytes(length);
        unsigned char out[64];
        // Chunk 0 uses the one-shot sha512. Other values feed the same data through init, update
        // and final in pieces of at most chunk bytes.
        if (chunk == 0) {
            QCOMPARE(sha512(u(data), size_t(data.size()), out), 0);
        } else {
            sha512_context ctx;
            QCOMPARE(sha512_init(&ctx), 0);
            // The last piece is shorter: 129 bytes in chunks of 128 are sent as 128 and then 1.
            // Length 0 sends no piece, so final alone must give the empty-input hash.
            for (int pos = 0; pos < length; pos += chunk)
                QCOMPARE(sha512_update(&ctx, u(data) + pos, size_t(qMin(chunk, length - pos))), 0);
            QCOMPARE(sha512_final(&ctx, out), 0);
        }
        QCOMPARE(b(out, 64).toHex(), QCryptographicHash::hash(data, QCryptographicHash::Sha512).toHex());
    }

    // Each function returns 1 for a null argument or an out-of-range buffered count, and 0 on
    // success as checked in sha512MatchesQt.
    void sha512RejectsBadArguments()
    {
        unsigned char out[64];
        const unsigned char in[1] = {0};
        sha512_context ctx;
        QCOMPARE(sha512_init(nullptr), 1);
        QCOMPARE(sha512(nullptr, 1, out), 1);
        QCOMPARE(sha512(in, 1, nullptr), 1);
        // The context is initialised so that the failures below can come only from the argument
        // under test.
        sha512_init(&ctx);
        QCOMPARE(sha512_update(nullptr, in, 1), 1);
        QCOMPARE(sha512_final(&ctx, nullptr), 1);
        // curlen counts the bytes buffered for the 128-byte block. A value of 129 lies past the
        // block, so update must refuse it.
        ctx.curlen = 129;
        QCOMPARE(sha512_update(&ctx, in, 1), 1);
        // At final, exactly 128 buffered bytes is already out of range and must be refused.
        ctx.curlen = 128;
        QCOMPARE(sha512_final(&ctx, out), 1);
    }

    // Each row is a seed, its expected public key, a message and its expected signature, with
    // messages of zero, one and two bytes.
    void rfc8032_data()
    {
        QTest::addColumn<QByteArray>("seed");
        QTest::addColumn<QByteArray>("pub");
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<QByteArray>("sig");
        QTest::newRow("test 1, empty message")
            << QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")
            << QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a")
            << QByteArray()
            << QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
                                   "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
        QTest::newRow("test 2, one byte")
            << QByteArray::fromHex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb")
            << QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c")
            << QByteArray::fromHex("72")
            << QByteArray::fromHex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
                                   "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
        QTest::newRow("test 3, two bytes")
            << QByteArray::fromHex("c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7")
            << QByteArray::fromHex("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025")
            << QByteArray::fromHex("af82")
            << QByteArray::fromHex("6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac"
                                   "18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a");
    }
    void rfc8032()
    {
        QFETCH(QByteArray, seed);
        QFETCH(QByteArray, pub);
        QFETCH(QByteArray, msg);
        QFETCH(QByteArray, sig);
        // Key derivation must reproduce the expected public key before signing is checked.
        const RawKeyPair k = keysFromSeed(seed);
        QCOMPARE(k.pub.toHex(), pub.toHex());
        QCOMPARE(signRaw(msg, k).toHex(), sig.toHex());
        QVERIFY(verifyRaw(sig, msg, pub));
        // Appending one byte must break the signature. For the empty message, this checks the
        // one-byte message "x".
        QByteArray other = msg + "x";
        QVERIFY(!verifyRaw(sig, other, pub));

        // The same through the Base64 layer.
        const QString sigText = Ed25519Signature::sign(msg, QString::fromLatin1(pub.toBase64()),
                                                       QString::fromLatin1(k.priv.toBase64()));
        // The Base64 layer must return exactly the Base64 of the raw signature, so it adds nothing
        // beyond encoding.
        QCOMPARE(sigText, QString::fromLatin1(sig.toBase64()));
        QVERIFY(Ed25519Signature::verify(msg, QString::fromLatin1(pub.toBase64()), sigText));
    }

    void agreesWithOpenSsl()
    {
        // Random keys and messages, both ways: keys and signatures must be byte-identical (the
        // scheme is deterministic) and each side must accept the other's signature.
        for (int i = 0; i < 64; ++i) {
            const QByteArray seed = randomBytes(32);
            // Message lengths range from 0 to 299, so the empty message is also drawn now and
            // then.
            const QByteArray msg = randomBytes(QRandomGenerator::global()->bounded(300));
            const RawKeyPair k = keysFromSeed(seed);
            // Key derivation must agree with OpenSSL byte for byte before the signatures are
            // compared.
            QCOMPARE(k.pub.toHex(), OpenSsl::publicKey(seed).toHex());
            const QByteArray ours = signRaw(msg, k);
            const QByteArray theirs = OpenSsl::sign(seed, msg);
            QCOMPARE(ours.toHex(), theirs.toHex());
            QVERIFY(OpenSsl::verify(k.pub, msg, ours));
            QVERIFY(verifyRaw(theirs, msg, k.pub));

            // A flipped bit anywhere in the signature or message is rejected by both.
            QByteArray bad = theirs;
            // bounded(512) picks one of the 64 × 8 signature bits. bit / 8 is the byte and bit % 8
            // the bit within it; for example, bit 300 flips bit 4 of byte 37.
            const int bit = QRandomGenerator::global()->bounded(512);
            bad[bit / 8] = char(bad[bit / 8] ^ (1 << (bit % 8)));
            // Both implementations must reach the same verdict on the damaged signature, and the
            // next line requires that verdict to be a rejection.
            QCOMPARE(verifyRaw(bad, msg, k.pub), OpenSsl::verify(k.pub, msg, bad));
            QVERIFY(!verifyRaw(bad, msg, k.pub));
            // char(i) appends a different byte in each round, starting with a zero byte.
            QByteArray badMsg = msg + char(i);
            QVERIFY(!verifyRaw(theirs, badMsg, k.pub));
        }
    }

    void createKeyPairMakesWorkingKeys()
    {
        QString pub, priv;
        Ed25519Signature::createKeyPair(pub, priv);
        // Base64 with padding gives 44 characters for the 32-byte public key and 88 characters for
        // the 64-byte private key.
        QCOMPARE(pub.size(), 44);
        QCOMPARE(priv.size(), 88);
        QString pub2, priv2;
        Ed25519Signature::createKeyPair(pub2, priv2);
        // Two calls must give different keys, so key generation is not fixed.
        QVERIFY(pub != pub2);
        const QString sig = Ed25519Signature::sign("update.zip", pub, priv);
        // A 64-byte signature is also 88 Base64 characters.
        QCOMPARE(sig.size(), 88);
        QVERIFY(Ed25519Signature::verify("update.zip", pub, sig));
        // Verification must fail with another key and with a changed message.
        QVERIFY(!Ed25519Signature::verify("update.zip", pub2, sig));
        QVERIFY(!Ed25519Signature::verify("update.zap", pub, sig));
    }

    void highScalarIsRejected()
    {
        // S + L verifies under the bare group equation; accepting it would make signatures
        // malleable. Both S + L (top bits clear) and a set top bit must fail.
        const RawKeyPair k = keysFromSeed(randomBytes(32));
        const QByteArray msg = "message";
        const QByteArray sig = signRaw(msg, k);
        QVERIFY(verifyRaw(sig, msg, k.pub));
        // Keeps R in bytes 0..31 and adds L to S in bytes 32..63. S is below L, so S + L still
        // fits in 32 bytes.
        const QByteArray high = sig.left(32) + add32(sig.mid(32), orderL());
        // S + L stays below 2^253, so byte 63 keeps its top three bits clear. Only a range check
        // on S, not a top-bit check, can refuse this signature.
        QVERIFY(quint8(high[63]) < 0x20);
        QVERIFY(!verifyRaw(high, msg, k.pub));
        QVERIFY(!OpenSsl::verify(k.pub, msg, high));
        // Setting bit 5, 6 or 7 of byte 63 puts S at 2^253 or above, beyond any reduced scalar.
        for (int bit : {5, 6, 7}) {
            QByteArray topBit = sig;
            topBit[63] = char(topBit[63] | (1 << bit));
            QVERIFY(!verifyRaw(topBit, msg, k.pub));
        }
    }

    void foreignPublicKeyIsRefused()
    {
        // Signing with a public key that does not belong to the private key would hash a
        // different challenge with the same nonce; two such signatures reveal the secret scalar.
        const RawKeyPair mine = keysFromSeed(randomBytes(32));
        const RawKeyPair other = keysFromSeed(randomBytes(32));
        unsigned char sig[64];
        // The marker fill lets the comparison below show that a refused call writes nothing into
        // the output.
        std::memset(sig, 0xAA, sizeof sig);
        // ed25519_sign returns 1 when the given public key is not the one derived from priv.
        QCOMPARE(ed25519_sign(sig, u(QByteArray("m")), 1, u(other.pub), u(mine.priv)), 1);
        QCOMPARE(b(sig, 64), QByteArray(64, char(0xAA)));
        // The Base64 layer reports the same refusal as an Error with this text.
        QCOMPARE(errorText([&] {
                     Ed25519Signature::sign("m", QString::fromLatin1(other.pub.toBase64()),
                                            QString::fromLatin1(mine.priv.toBase64()));
                 }),
                 QStringLiteral("Public key does not belong to the private key"));
    }

    void lengthErrors_data()
    {
        QTest::addColumn<bool>("signing");
        QTest::addColumn<QString>("pub");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("message");
        // A seed of 32 'k' bytes gives the same keys and signature on every run.
        const RawKeyPair k = keysFromSeed(QByteArray(32, 'k'));
        const QString pub = QString::fromLatin1(k.pub.toBase64());
        const QString priv = QString::fromLatin1(k.priv.toBase64());
        const QString sig = QString::fromLatin1(signRaw("x", k).toBase64());
        // mid(4) drops four Base64 characters, which leaves the decoded key three bytes short.
        QTest::newRow("sign, short public key") << true << pub.mid(4) << priv << "Public key has invalid length";
        // When both keys are wrong, the public key error is the one reported.
        QTest::newRow("sign, both bad: public key first") << true << pub.mid(4) << priv.mid(4) << "Public key has invalid length";
        // mid(8) removes eight characters, which is six of the 64 private key bytes.
        QTest::newRow("sign, short private key") << true << pub << priv.mid(8) << "Private key has invalid length";
        // An empty expected text means no Error is thrown: a space and a line break inside the key
        // text are skipped before decoding.
        QTest::newRow("sign, wrapped keys") << true << pub.left(10) + " \n" + pub.mid(10) << priv << "";
        // Removing a single character is already enough for the length check on the public key to
        // fail.
        QTest::newRow("verify, public key missing a character") << false << pub.mid(1) << sig << "Public key has invalid length";
        // left(80) keeps 80 of the 88 signature characters.
        QTest::newRow("verify, short signature") << false << pub << sig.left(80) << "Signature has invalid length";
        // This row must also verify, which lengthErrors checks through the verified flag.
        QTest::newRow("verify, spaces and line breaks skipped") << false << pub.left(20) + "\r\n " + pub.mid(20) << sig << "";
    }
    void lengthErrors()
    {
        QFETCH(bool, signing);
        QFETCH(QString, pub);
        QFETCH(QString, other);
        QFETCH(QString, message);
        bool verified = false;
        // A signing row cares only about the Error it throws. A verifying row also keeps the
        // result of verify.
        const QString text = errorText([&] {
            if (signing)
                Ed25519Signature::sign("x", pub, other);
            else
                verified = Ed25519Signature::verify("x", pub, other);
        });
        QCOMPARE(text, message);
        // A verifying row without an error must return true, which shows that the skipped white
        // space left the key unchanged.
        if (!signing && message.isEmpty())
            QVERIFY(verified);
    }

    void publicKeyOffTheCurve()
    {
        // y = 2 has no x on the curve.
        QByteArray pub(32, 0);
        // Byte 0 is the lowest byte of the little-endian y, and the top bit of byte 31, which
        // carries the sign of x, stays clear.
        pub[0] = 2;
        const RawKeyPair k = keysFromSeed(randomBytes(32));
        const QByteArray sig = signRaw("x", k);
        // The signature is valid for k.pub. Given a key that decodes to no point, both the raw
        // call and the Base64 layer must refuse it.
        QVERIFY(!verifyRaw(sig, "x", pub));
        QVERIFY(!Ed25519Signature::verify("x", QString::fromLatin1(pub.toBase64()),
                                          QString::fromLatin1(sig.toBase64())));
    }
};

QY_TEST_GUILESS_MAIN(TestEd25519)
#include "test_ed25519.moc"
