//=============================================================================
// Weapon. A line comment.
//=============================================================================
class Weapon extends Inventory
	abstract
	native;

#exec TEXTURE IMPORT NAME=Icon FILE=Textures\Icon.pcx
#exec MESH ORIGIN MESH=Gun X=0 \
      Y=0 Z=0

var() config float Range;
var localized string PickupMessage, Name2;
/* A block comment
   over lines */ var bool bHidden;

function Fire( float Value )
{
	local vector X, Y;
	X = Y Dot vector(Rotation) cross Y;
	if ( Range >= 1.5e3 && Value != 0x1F ) /* inline */
		PlayOwnedSound(Sound'Gun.Fire', SLOT_None, 2.0);
	Log("Fired \"twice\"" $ Value @ 'Name');
	Foreach AllActors(class'Pawn', P) {}
	X = A % B ^ C | D & E ~ F ? G : H [ 1 ] < 2 > 3 - 4 * 5 + 6 / 7 ! 8 = 9;
	x = \ ` é "unterminated
}

defaultproperties
{
	Range=800.000000
}
/* unclosed
