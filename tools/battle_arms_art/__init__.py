"""The soldier, guns, projectiles, supports, flyers and bosses: python3 -m battle_arms_art.make_arms_art, run from tools/."""
