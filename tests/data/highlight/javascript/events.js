body.onLoad = onLoadHandler;
window.onClick = onChange; onBlur onAbort onDblClick onFocus onSelect onUnload onReset onError
onKeyUp onSubmit onKeyDown onMouseUp onKeyPress onMouseMove onMouseOut onMouseDown onMouseOver
document.getElementById("x").style.zIndex = 10; alert(navigator.userAgent);
typeof this instanceof Object; new Date(); delete o[k]; void 0; return null;
