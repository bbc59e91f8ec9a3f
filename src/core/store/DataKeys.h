/*
 * Supplies compile-time string constants, with no state and no functions. The text on the right is
 * what names a member in the stored JSON, so a changed string no longer finds state already saved
 * under the old one, while renaming a constant leaves the data alone.
 */
#pragma once
// Keys of each machine's persisted bonus state, the per-player JSON object the server keeps and
// sends with the slot-table data.

class DataKeys {
  public:
    static constexpr const char* Star_S4 = "s4_stars";
    static constexpr const char* StarCount_S4 = "s4_starCnt";
    static constexpr const char* Novice_S8 = "s8_nv";
    static constexpr const char* Pot_S8 = "s8_pot";
    static constexpr const char* PotC_S8 = "s8_potC";
    static constexpr const char* BlueRose_S8 = "s8_b";
    static constexpr const char* RedRose_S8 = "s8_r";
    static constexpr const char* RedRoseC_S8 = "s8_rc";
    // The machine prefix is what separates keys with the same tail: "s1_b" here and "s8_b" above
    // can share one object.
    static constexpr const char* Novice_S1 = "s1_n";
    static constexpr const char* Box_S1 = "s1_b";
    static constexpr const char* BoxC_S1 = "s1_bC";
    static constexpr const char* BoxBonus_S1 = "s1_bB";
    static constexpr const char* Vegas_S2 = "s2_v";
    static constexpr const char* VegasC_S2 = "s2_vC";
    static constexpr const char* VegasBonus_S2 = "s2_vB";
    static constexpr const char* Novice_S3 = "s3_nv";
    static constexpr const char* Pot_S3 = "s3_p";
    static constexpr const char* PotC_S3 = "s3_pC";
    static constexpr const char* Percent_S3 = "s3_pe";
    static constexpr const char* Key_S9 = "s9_k";
    static constexpr const char* KeyC_S9 = "s9_kc";
    static constexpr const char* Pot_S9 = "s9_p";
    static constexpr const char* Percent_S9 = "s9_pe";
};
