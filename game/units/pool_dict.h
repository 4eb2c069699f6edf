#pragma once

#include <string>

namespace game {

/// The pool names one unit kind asks for (effects and damage popups of its bodies).
class AbstractPoolDict {
public:
    virtual ~AbstractPoolDict() = default;
    std::string PopupDamage = "PopupDamage";
    std::string Explosion = "Explosion";
    std::string Smoke = "Smoke";
    /// A name no code asks for; guns use "Bullet" (ControllerPool::BulletDefault).
    std::string BulletDefault = "BulletDefault";
    std::string BulletExplosive = "BulletExplosive";
    std::string BulletShotgun = "BulletShotgun";
    std::string BulletAutomatic = "BulletAutomatic";
    std::string BulletSniper = "BulletSniper";
};

class TankPoolDict : public AbstractPoolDict {};
class ShipPoolDict : public AbstractPoolDict {};
/// Soldiers add the hit effect of their projectiles.
class SoldierPoolDict : public AbstractPoolDict {
public:
    std::string Hit = "Hit";
};

/// One set of each kind, made at static initialisation.
struct PoolDict {
    static const TankPoolDict tank;
    static const ShipPoolDict ship;
    static const SoldierPoolDict soldier;
};

}  // namespace game
