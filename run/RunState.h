#pragma once
// The run state: one set of class-level values through which every component of the game scene
// cooperates. They take these values once per process and keep them across scene reloads; the
// game manager sets what a fresh scene needs before its first frame. Rows of like values are
// stored as arrays indexed from 1 and also reachable by their own names (inblack01 ..).

#include <array>

#include "platform/engine/Math.h"
#include "platform/obscured/ObscuredFloat.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/render/Sprite.h"
#include "run/StateCodes.h"

struct RunState {
    using ObscuredInt = engine::ObscuredInt;
    using ObscuredFloat = engine::ObscuredFloat;

    // Flow and position.
    static inline int state = 0;
    static inline ObscuredInt gamemode;
    static inline ObscuredInt stage;
    static inline float count = 0;
    static inline int online = 0;

    // Counters of the run.
    static inline ObscuredInt floor;
    static inline ObscuredInt stclear;
    static inline ObscuredInt stageline;
    static inline ObscuredInt conti;
    static inline int contidia = 0;
    static inline int contiset = 0;
    static inline float nowpoy = 0;
    static inline ObscuredInt bonus;

    // Wallet and records: gstage[m] and tfs[m] for modes 1..10 (index 0 unused).
    static inline ObscuredInt dia;
    static inline std::array<ObscuredInt, 11> gstage{};
    static inline std::array<ObscuredInt, 11> tfs{};
    static inline ObscuredInt& gstage01 = gstage[1];
    static inline ObscuredInt& gstage02 = gstage[2];
    static inline ObscuredInt& gstage03 = gstage[3];
    static inline ObscuredInt& gstage04 = gstage[4];
    static inline ObscuredInt& gstage05 = gstage[5];
    static inline ObscuredInt& gstage06 = gstage[6];
    static inline ObscuredInt& gstage07 = gstage[7];
    static inline ObscuredInt& gstage08 = gstage[8];
    static inline ObscuredInt& gstage09 = gstage[9];
    static inline ObscuredInt& gstage10 = gstage[10];
    static inline ObscuredInt& tf = tfs[1];
    static inline ObscuredInt& tf02 = tfs[2];
    static inline ObscuredInt& tf03 = tfs[3];
    static inline ObscuredInt& tf04 = tfs[4];
    static inline ObscuredInt& tf05 = tfs[5];
    static inline ObscuredInt& tf06 = tfs[6];
    static inline ObscuredInt& tf07 = tfs[7];
    static inline ObscuredInt& tf08 = tfs[8];
    static inline ObscuredInt& tf09 = tfs[9];
    static inline ObscuredInt& tf10 = tfs[10];
    static inline ObscuredInt tf11;
    static inline ObscuredInt tf12;

    // The player's face and the lines: inblack[k] for slots 1..16 (index 0 unused).
    static inline std::array<int, 17> inblack{};
    static inline int& inblack01 = inblack[1];
    static inline int& inblack02 = inblack[2];
    static inline int& inblack03 = inblack[3];
    static inline int& inblack04 = inblack[4];
    static inline int& inblack05 = inblack[5];
    static inline int& inblack06 = inblack[6];
    static inline int& inblack07 = inblack[7];
    static inline int& inblack08 = inblack[8];
    static inline int& inblack09 = inblack[9];
    static inline int& inblack10 = inblack[10];
    static inline int& inblack11 = inblack[11];
    static inline int& inblack12 = inblack[12];
    static inline int& inblack13 = inblack[13];
    static inline int& inblack14 = inblack[14];
    static inline int& inblack15 = inblack[15];
    static inline int& inblack16 = inblack[16];
    static inline int linebox = 0;
    static inline engine::Color boxsColor{0, 0, 0, 0};
    static inline ObscuredInt checkitem01;
    static inline ObscuredInt checkitem02;

    // Items, speed and boost.
    static inline ObscuredFloat allspeed{1.0f};
    static inline float countItem = 0;
    static inline float countItem2 = 0;
    static inline ObscuredFloat boost;

    // Presentation.
    static inline int ko = 0;
    static inline engine::Sprite tessel;
    static inline engine::Sprite tesselL;
    static inline int rewardcount = 0;

    /// A fail of the run (the only change of `state` that pieces and lines make): records the
    /// cause and the height of the failing line, and moves a play state to its fail state.
    static void FailRun(FailCause cause, float lineY);

    /// Back to the class set-up values (tests start each case from a fresh process state).
    static void ResetToClassSetUp();
};
