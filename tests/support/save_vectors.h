#pragma once
// Stored values made with the openssl command line, not with this code:
//   K=$(printf '507218#?kqz' | openssl md5 -r | cut -c1-32)
//   printf '<xml as below>' | openssl enc -des-ede-ecb -K $K -base64 -A
// kOtherPhrase used the key of 'another phrase'; kNoPadding used -nopad on 16 bytes.

namespace gh::vectors {

inline constexpr const char* kNewRecordXml =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <gold>0</gold>\n"
    "  <level1Gold>0</level1Gold>\n"
    "  <completedLevel>0</completedLevel>\n"
    "  <upgradeOwned>0</upgradeOwned>\n"
    "  <secondUpgradeOwned>0</secondUpgradeOwned>\n"
    "  <activeUpgrade>0</activeUpgrade>\n"
    "  <activeSecondUpgrade>0</activeSecondUpgrade>\n"
    "</SaveState>";

inline constexpr const char* kNewRecord =
    "vQRXTHMRhs5snrQIh4Q5m6mHpJvf7fpuC/aIsAonSTgqUPDV06J7lYta+dr6GMj50AZXdGAQDLSVa0UghnnbbiEo"
    "r/6GI1Wr1Vngmvr6i4+7Q5WHnE+A58SqRVwzHYgBUGL+CBddZT3R3NEJaCNy2BkpKLzfSefVjSonqsCqh8td4KJJ"
    "/HLBGhPheKNy6cr5oqVpPc7Agi1QovAGeFTVNRjuRJZDyl5I1sa+kkMSbR2oMvXrAHAJL/Q53PVubmxYSotghsvw"
    "xGH8UWa74C3bjSZZzSKzF6D6qzbXZe7d39gp/V50wHO7Z0+age27nIWevzfrvvZfHez7d5zT5VoiT7836772Xx3s"
    "hFjMJqGKwjFQA0SVyfXECW2+Ce9MKGRgsNVy7Mp/NyACJ9GgGuukAUcs9NvThiMurw2NoNQzrKB7NcdxIm5WTSLT"
    "Xap2aWCZKBshsvZaWSt88+k6Hnva7gtn/WLBUtdiAifRoBrrpAEB7DZ9Nx3mcq7cKG10lsy74wacemRONANqxzZ3"
    "+MWdP0YhK+vKMVgd";

// gold 1250, level1Gold -7, completedLevel 3, upgradeOwned INT32_MIN,
// secondUpgradeOwned 65536, activeUpgrade INT32_MAX, activeSecondUpgrade 0.
inline constexpr const char* kExtremes =
    "vQRXTHMRhs5snrQIh4Q5m6mHpJvf7fpuC/aIsAonSTgqUPDV06J7lYta+dr6GMj50AZXdGAQDLSVa0UghnnbbiEo"
    "r/6GI1Wr1Vngmvr6i4+7Q5WHnE+A58SqRVwzHYgBUGL+CBddZT3R3NEJaCNy2BkpKLzfSefVjSonqsCqh8td4KJJ"
    "/HLBGhPheKNy6cr5oqVpPc7Agi3gaWwHr0jpD2Shzke/ZYpYzMtIZhhc/nDaVwC7Ix9lTuLi/bHvCe8N0OiZoifx"
    "MrTywEZEbJINDaHTIotHyixqYB5y+rU8IU9bOKIK8lY2cMRZ78l/Lo6Fcut1tD8zSaKQ6K8VeIGK6DwCH2G/PmgM"
    "dNnJiA0911j26igj8LGvwzNK5jRHmdVPAifRoBrrpAFLdUbH4Sbx8z2CfLW7cIVgUANElcn1xAltvgnvTChkYBr5"
    "ttk353ijy8r2jd6llzUd6pkKMR0qyrjKbK25ZTsMjNJ0bMaK8epTpNUSXomy8Z6TOMRVxZBCKi+3kWWczwJO9ugc"
    "5x2wlinNPCjRPG8dUANElcn1xAmPBiwUA4gqO7PkHS/1WEj4ZoVP0++An8I=";

// gold 100, the rest 0: its XML is 408 bytes, a whole number of blocks.
inline constexpr const char* kWholeBlocks =
    "vQRXTHMRhs5snrQIh4Q5m6mHpJvf7fpuC/aIsAonSTgqUPDV06J7lYta+dr6GMj50AZXdGAQDLSVa0UghnnbbiEo"
    "r/6GI1Wr1Vngmvr6i4+7Q5WHnE+A58SqRVwzHYgBUGL+CBddZT3R3NEJaCNy2BkpKLzfSefVjSonqsCqh8td4KJJ"
    "/HLBGhPheKNy6cr5oqVpPc7Agi3gaWwHr0jpD9WIvBHHMGehufk1adIvbWDQ6JmiJ/EytHYqDpYcJtYWygkm6d8J"
    "hkZGb+V8OS0yVCn9XnTAc7tns2Kj/cP0s/Gh0yKLR8osas/PDAKwSGzTZWr1PsEfnKhQSxAH1GaCnGVq9T7BH5yo"
    "iEmUimvf6HzqxU8L4ZSiyaPgO7fgpLz3wZI9bfjq/vdQA0SVyfXECW2+Ce9MKGRgGvm22TfneKPLyvaN3qWXNXc7"
    "gTgMng0+z9YN5o/f48yALS4c6zQ63SnNPCjRPG8dUANElcn1xAk2ZAMf6CumEUg/wsTGOlMpWBqPd+Kn0gppmvmR"
    "ORi6c3rdLDPv+G/1lq3B6vxCRk4=";

// CRLF and tabs, fields out of order and missing, an unknown element holding
// "Straße → 倉庫" in UTF-8 under a declaration that names utf-16, " 77 " for gold.
inline constexpr const char* kTolerant =
    "vQRXTHMRhs5snrQIh4Q5m6mHpJvf7fpuC/aIsAonSTi3IRazk7Wo1PM8HgQTe0xikyPmDclwwW1i/7MHZrvv3AhR"
    "UlTuaH6gs7hsA+zOzRu8RAkpvUj4uQegUn6B3efUzLrHulThdudzcxt1yf/0cfv6XmT7LIJWLf5dIIWq5Ww0jFx0"
    "5cF8atv2XEGFEKTwuwb5Z16hohX2f9ZKA+yrLNsYBWsYVzGe2UxxOsNIP9bALTJXOpDX5+iZFNYnPFrbqzEOquW3"
    "zh3s0Q+Jc8eatUONV44sg8QbybBZY4K+fK2BSqb9SmVFL9Tdztu8sSHf4l8U2mmrs5963Swz7/hv9eGt9Oi9QRzk";

inline constexpr const char* kOtherPhrase =
    "iVX6mLY1ck/F8ILAUkoddb4fRgbD7oUdK2D1c0HuHcivJaioU3l5zwCqJKROQjP1UJ9kHPL8gB9nUy1MJAmRnJzx"
    "N0jafouWGK/KDN1p2/FvhoHDwVx1hzf79Lk8rLl8PoLy7w1YAX+5lgNU5JqsPYGOadNM5/dYD32rInCgYAASfwNg"
    "25YggF81N+6KUIfMbQPJDvJve02VzWs/lkraCFrzcrYwTPIUgYhAf5clvOb3xcBnV0ec4PpW3/abnmVcCe4ad5+P"
    "aw9Q4nflawA4W/FNtjyny26qJQSSSOgMAo/y2QLpTUHjOdZ2Ack1tSCZgzgk4G7bCgWYgTHJkDcjP5ckQqzI4GWg"
    "6n/pHr+8wd1hxqmjJTJWYg07SCmn9VPiVK+TN7Wihf508p0pu6X54iud6dkkrH4+GziWQ6tvJ+Y+Dnd6llq4CywB"
    "GAt6Ma1hrZ1hpL5Pc0hEpJzywlfbVJjxMW2ihTMfi1Drk4123QlX59MrlzP1YPDJwg7f6hs8UE/q7QIBmCPqVmYb"
    "NTR4ENE7sv6KLAMcGziWQ6tvJ+blCGou6ctaxDvHZffgLLoI+vlyB/5GLXA=";

// "this is not xml at all"
inline constexpr const char* kNotXml = "skb6Jhv8LRXkOolp25a0xsWdV2kuCayw";
// "<?xml version=\"1.0\"?>\n<Save><gold>5</gold></Save>"
inline constexpr const char* kWrongRoot =
    "vQRXTHMRhs5snrQIh4Q5m5rbAo0KFZQRIjv9xQ9ZANgIeQlw829vxdG8Y3DURtQSZoVP0++An8I=";
// 16 bytes enciphered without padding: deciphers, but does not unpad.
inline constexpr const char* kNoPadding = "5pgo9ZXQkxu08eMZbhqknw==";

}  // namespace gh::vectors
