#pragma once
// Method code and options of the rating run.

namespace tkz {

// Method code M: 1 ISO handbook "K.P.", 2 ISO 6336, 3 AGMA handbook, 4 ANSI/AGMA 2001-C95,
// 5 only while the hardened-case report is prepared. Odd codes are handbook versions.
enum MethodCode : int {
    kIsoHandbook = 1,
    kIso6336 = 2,
    kAgmaHandbook = 3,
    kAgma2001 = 4,
    kCaseDepthReport = 5,
};

inline bool isIsoMethod(int m) {
    return m <= 2;
}
inline bool isAgmaMethod(int m) {
    return m >= 3;
}
inline bool isHandbookMethod(int m) {
    return m % 2 == 1;
}

struct Options {
    int methodCode = kIso6336;  // M

    // ISO options; defaults restored by a new file, duty or factor set.
    int khAlphaUser = 0;          // 1: KH_alfa = KF_alfa = khAlphaUserValue at every level
    double khAlphaUserValue = 0;  // KHα_user
    int E06 = 1;                  // 1: KvC and KH_alfa by the 2006 edition; 0: 1996
    int precisionOffer = 0;       // 0 none; 1 some level has A >= 3; 2 some level has A >= 10
    int FPR = 0;                  // 1: the fictitious (one grade worse) precision refused
    double KmIso = 0.0;           // Km_ISO, global Km of ISO; 0 = not used
    int optionsFlag = 0;          // the option menu waits for a key

    int geometryPrint = 0;  // 1: the report prints the geometry section (WXY 307)

    void resetIsoOptions() {
        khAlphaUser = 0;
        khAlphaUserValue = 0.0;
        E06 = 1;
        precisionOffer = 0;
        FPR = 0;
    }
};

}  // namespace tkz
