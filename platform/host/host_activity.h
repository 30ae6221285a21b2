#pragma once

#include <string>
#include <string_view>

/// The stand-in for what the phone's main activity offers. Its settings stand under "host" in the script. Raw bytes go
/// in and come out as strings. All of it may be used from any thread.
namespace Platform::HostActivity {

/// Tells the host that attribution has started.
bool AfInitSuccess();
/// Whether the MAX adapter is to log: "maxAdsLog", off unless set.
bool ApplovinMaxAdsLog();
/// Names the installation. It is asked for often, so it stays out of the journal.
std::string GetOpenUdid();
/// "androidVersion", 30 unless set.
int GetAndroidVersion();

/// The zlib stream of the text.
std::string HttpCompress(std::string_view json);
/// A random initialisation vector, then AES-128-CBC under the MD5 of the setting "httpKey". Both directions throw
/// Crypto::Error while that is empty.
std::string HttpEncrypt(std::string_view data);
/// Undoes both HttpEncrypt and HttpCompress. Throws Crypto::Error for bytes that they did not make.
std::string HttpDecrypt(std::string_view data);

}  // namespace Platform::HostActivity
